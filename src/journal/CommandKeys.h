#pragma once
// The keys of the main window's commands that have a button or a picture
// but no menu item; each control's tool tip names its key. None is a key of
// a menu title (Alt+F, E, D, S, T, H) or a menu shortcut.

inline constexpr char IncludeKey[] = "Alt+I";   // Include: shows or hides the entry groups
inline constexpr char ReconcileKey[] = "Alt+R"; // turns the reconcile mark over
inline constexpr char SumKey[] = "Alt+U";       // the Sum button, while it shows
