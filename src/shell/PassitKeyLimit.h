#pragma once
// The password prompt's guard against guessing: it counts the keys typed
// into the prompt over the session and, at the limit, refuses every password
// until the program is started again. A correct password starts the count
// afresh.

#include <cstdint>

class PassitKeyLimit {
public:
    static constexpr std::int16_t Limit = 500;

    // Counts one key. False when this key reaches the limit, or the limit was
    // reached before: the key must not reach the box.
    bool countKey();
    bool locked() const { return m_locked; }
    // A correct password was typed.
    void passwordAccepted();
    std::int16_t PromptKeyCount() const { return m_count; }

private:
    std::int16_t m_count = 0;
    bool m_locked = false;
};
