#pragma once

// The sessions of one record or table, one for each variant of the run (the
// systems together, then each alone), fed the same spins in step, so that a
// spin is drawn or read once however many variants play it.

#include <memory>
#include <span>
#include <vector>

#include "tools/lab/coup_record.h"
#include "tools/lab/lab_session.h"
#include "tools/lab/system_choice.h"

namespace quintaro::lab {

class VariantSessions {
public:
    VariantSessions(std::span<const SystemChoice> variants, std::int32_t initialBalance) {
        m_sessions.reserve(variants.size());
        for (const SystemChoice& systems : variants) {
            m_sessions.push_back(std::make_unique<LabSession>(systems, initialBalance));
        }
        m_coups.resize(variants.size());
    }

    // One coup with `number` in every session; the books of each, in the
    // order of the variants.
    std::span<const CoupRecord> play(int number) {
        for (std::size_t v = 0; v < m_sessions.size(); ++v) {
            m_coups[v] = m_sessions[v]->play(number);
        }
        return m_coups;
    }

    [[nodiscard]] const LabSession& session(std::size_t variant) const {
        return *m_sessions.at(variant);
    }

private:
    std::vector<std::unique_ptr<LabSession>> m_sessions;
    std::vector<CoupRecord> m_coups;
};

}  // namespace quintaro::lab
