<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BacktestRun</name>
    <message>
        <source>cannot read &apos;%1&apos;</source>
        <translation>&apos;%1&apos; kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>ReportSaving</name>
    <message>
        <source>%1 is one of the permanences of this run; choose another file.</source>
        <translation>%1 ist eine der Permanenzen dieses Laufs; bitte eine andere Datei wählen.</translation>
    </message>
    <message>
        <source>Saving was cancelled; nothing was written.</source>
        <translation>Das Speichern wurde abgebrochen; nichts wurde geschrieben.</translation>
    </message>
</context>
<context>
    <name>quintaro::labwindow::BalancePlotView</name>
    <message>
        <source>Spin %L1: %2 fell, balance %L3 after it</source>
        <translation>Coup %L1: %2 fiel, Saldo danach %L3</translation>
    </message>
    <message>
        <source>Spin %L1: balance %L2 after it</source>
        <translation>Coup %L1: Saldo danach %L2</translation>
    </message>
    <message>
        <source> (spins %L1 to %L2: lowest %L3, highest %L4)</source>
        <translation> (Coups %L1 bis %L2: tiefster %L3, höchster %L4)</translation>
    </message>
</context>
<context>
    <name>quintaro::labwindow::LabWindow</name>
    <message>
        <source>Reading</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Looking for repeated blocks</source>
        <translation>Suche nach wiederholten Blöcken</translation>
    </message>
    <message>
        <source>Replaying</source>
        <translation>Nachspielen</translation>
    </message>
    <message>
        <source>Fair tables and shuffles</source>
        <translation>Faire Tische und Mischungen</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Quintaro Labor</source>
        <translation>Quintaro Labor</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Plays the permanences through the systems and weighs the result against chance (Ctrl+Return).</source>
        <translation>Spielt die Permanenzen mit den Systemen durch und wägt das Ergebnis gegen den Zufall ab (Strg+Eingabe).</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open permanences…</source>
        <translation>Permanenzen ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Open a permanence or type its numbers first.</source>
        <translation>Zuerst eine Permanenz öffnen oder ihre Zahlen eingeben.</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>Läuft …</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Wird abgebrochen …</translation>
    </message>
    <message>
        <source>%1: %2 left</source>
        <translation>%1: noch %2</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Nothing was run: the numbers have errors. They are listed under the numbers; choose one to find it.</source>
        <translation>Nichts wurde gespielt: Die Zahlen enthalten Fehler. Sie stehen unter den Zahlen; ein Klick zeigt die Stelle.</translation>
    </message>
    <message>
        <source>Refused.</source>
        <translation>Abgelehnt.</translation>
    </message>
    <message>
        <source>The run was cancelled.</source>
        <translation>Der Lauf wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>The run failed: %1</source>
        <translation>Der Lauf ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>Fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 gespeichert.</translation>
    </message>
    <message>
        <source>Not saved.</source>
        <translation>Nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>quintaro::labwindow::PermanenceEdit</name>
    <message>
        <source>Type or paste the numbers that fell, one after another: 17 8 22 0 35 …
Commas, semicolons, spaces, tabs and new lines separate them; # starts a comment.</source>
        <translation>Die gefallenen Zahlen der Reihe nach eingeben oder einfügen: 17 8 22 0 35 …
Kommas, Semikolons, Leerzeichen, Tabulatoren und Zeilenumbrüche trennen sie; # beginnt einen Kommentar.</translation>
    </message>
</context>
<context>
    <name>quintaro::labwindow::PermanenceInput</name>
    <message>
        <source>%1: and %2 more bad values</source>
        <translation>%1: und %2 weitere ungültige Werte</translation>
    </message>
    <message>
        <source>%1: read error</source>
        <translation>%1: Lesefehler</translation>
    </message>
    <message>
        <source>%1: warning: %2</source>
        <translation>%1: Warnung: %2</translation>
    </message>
    <message>
        <source>&amp;Numbers:</source>
        <translation>&amp;Zahlen:</translation>
    </message>
    <message>
        <source>&amp;Open files…</source>
        <translation>Ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>&amp;Remove file</source>
        <translation>E&amp;ntfernen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Pastes numbers copied from a casino&apos;s page or a spreadsheet.</source>
        <translation>Fügt Zahlen ein, die von der Seite eines Kasinos oder aus einer Tabelle kopiert wurden.</translation>
    </message>
    <message>
        <source>typed numbers</source>
        <translation>eingegebene Zahlen</translation>
    </message>
    <message>
        <source>Open permanences</source>
        <translation>Permanenzen öffnen</translation>
    </message>
    <message>
        <source>Permanences (*.txt *.csv);;All files (*)</source>
        <translation>Permanenzen (*.txt *.csv);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>quintaro::labwindow::ResultPage</name>
    <message>
        <source>FAILS: not what a fair wheel gives</source>
        <translation>FÄLLT DURCH: nicht wie ein faires Rad</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>besteht</translation>
    </message>
    <message>
        <source>Data check</source>
        <translation>Prüfung der Daten</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Fair?</source>
        <translation>Fair?</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>Result and chance</source>
        <translation>Ergebnis und Zufall</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Open a permanence, drop it here or type its numbers, then press Run.</source>
        <translation>Eine Permanenz öffnen, hierher ziehen oder ihre Zahlen eingeben, dann „Starten“ drücken.</translation>
    </message>
    <message>
        <source>Save:</source>
        <translation>Speichern:</translation>
    </message>
    <message>
        <source>Report as &amp;text…</source>
        <translation>Bericht als &amp;Text …</translation>
    </message>
    <message>
        <source>Report as &amp;JSON…</source>
        <translation>Bericht als &amp;JSON …</translation>
    </message>
    <message>
        <source>Coups as &amp;CSV…</source>
        <translation>Coups als &amp;CSV …</translation>
    </message>
    <message>
        <source>All files together</source>
        <translation>Alle Dateien zusammen</translation>
    </message>
    <message>
        <source>Plot as PN&amp;G…</source>
        <translation>Grafik als PN&amp;G …</translation>
    </message>
</context>
<context>
    <name>quintaro::labwindow::RunSettingsPanel</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Systems</source>
        <translation>Systeme</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>&amp;Initial balance:</source>
        <translation>&amp;Anfangssaldo:</translation>
    </message>
    <message>
        <source>S&amp;huffles:</source>
        <translation>&amp;Mischungen:</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <translation>Me&amp;hr</translation>
    </message>
    <message>
        <source>The seed of the fair tables and shuffles: the same seed gives the same figures.</source>
        <translation>Der Startwert der fairen Tische und Mischungen: derselbe Startwert gibt dieselben Zahlen.</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>Start&amp;wert:</translation>
    </message>
    <message>
        <source>Tick at least one system.</source>
        <translation>Mindestens ein System ankreuzen.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <translation>Der Startwert muss eine ganze Zahl von 0 bis 18446744073709551615 sein.</translation>
    </message>
    <message>
        <source>F&amp;air tables:</source>
        <translation>Faire T&amp;ische:</translation>
    </message>
</context>
</TS>
