<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BalancePlotView</name>
    <message>
        <source>Spin %L1: %2 fell, balance %L3 after it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spin %L1: balance %L2 after it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (spins %L1 to %L2: lowest %L3, highest %L4)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabJob</name>
    <message>
        <source>cannot read &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabWindow</name>
    <message>
        <source>Text (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quintaro Labor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays the permanences through the systems and weighs the result against chance (Ctrl+Return).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open permanences…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a permanence or type its numbers first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was run: the numbers have errors. They are listed under the numbers; choose one to find it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PermanenceEdit</name>
    <message>
        <source>Type or paste the numbers that fell, one after another: 17 8 22 0 35 …
Commas, semicolons, spaces and new lines separate them; # starts a comment.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PermanenceInput</name>
    <message>
        <source>%1: and %2 more bad values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2; read no further</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: read error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: warning: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Numbers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open files…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pastes numbers copied from a casino&apos;s page or a spreadsheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>typed numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open permanences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permanences (*.txt *.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>FAILS: not what a fair wheel gives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>passes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fair?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result and chance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a permanence, drop it here or type its numbers, then press Run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report as &amp;text…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report as &amp;JSON…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coups as &amp;CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot as P&amp;NG…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files together</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunSettingsPanel</name>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Initial balance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fair tables:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;huffles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The seed of the fair tables and shuffles: the same seed gives the same figures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick at least one system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quintaro::labwindow::LabWindow</name>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for repeated blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fair tables and shuffles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is one of the permanences of this run; choose another file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
