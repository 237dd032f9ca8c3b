#pragma once
// Bounded waits of the end-to-end tests: each polls for what it expects
// until it holds or its time is up, never sleeping a fixed time instead.

#include <QString>
#include <functional>

// The time one expectation may take before the scenario fails: long enough
// for a program start on a machine busy with the rest of the tests.
constexpr int ExpectationMs = 40000;

// Polls `done` every few milliseconds until it is true (returns true) or
// `timeoutMs` has passed (returns false).
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = ExpectationMs);

// Waits until a file whose name matches the wildcard `pattern` lies in the
// folder or below it, and has its bytes written; returns its path, "" when
// none came in time.
QString WaitForFileBelow(const QString& folder, const QString& pattern);

// The display's clipboard text once `expected` holds of it, or its last
// text when the time ran out.
QString WaitForClipboardText(const std::function<bool(const QString&)>& expected);
