#!/usr/bin/env python3
"""Runs name_string_ids.py on a small made-up tree holding each form of raw
id it follows, and the numbers and texts it must leave alone.

Usage: test_name_string_ids.py (exits 1 when a case fails)
"""
import pathlib
import subprocess
import sys
import tempfile
import textwrap
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parent / "name_string_ids.py"

TABLE = """# English
110\tFile
111\tOpen Project...
112\tSave Project...
150\tDebit :
151\tCredit :
174\tNo.
175\tDate
228\tJournals :
229\tT-Accounts :
246\tMonthly
249\tYearly
260\tCURRENT LIABILITIES
296\tStart Time
312\tThe device you are trying to access either is not online or does not exist
"""

HEADER = """#pragma once
// Ids.

namespace StringId {

inline constexpr int File = 110; // "File"
inline constexpr int OpenProjectEllipsis = 111; // "Open Project..."
inline constexpr int DebitLabel = 150; // "Debit :"
inline constexpr int CreditLabel = 151; // "Credit :"
inline constexpr int NoDot = 174; // "No."
inline constexpr int Date = 175; // "Date"
inline constexpr int JournalsLabel = 228; // "Journals :"
inline constexpr int FamilyTitles = JournalsLabel;
inline constexpr int Monthly = 246; // "Monthly"
inline constexpr int Yearly = 249; // "Yearly"
inline constexpr int CurrentLiabilitiesCaps = 260; // "CURRENT LIABILITIES"
inline constexpr int StartTime = 296; // "Start Time"

// Every plain constant above, for the test that each names a text of the table.
inline constexpr int EveryNamedId[] = {
};

} // namespace StringId
"""

ITEM_HEADER = """#pragma once

struct Item {
    enum Kind { A, B };
    Kind kind = A;
    int textId = 0; // 0: no text
};
"""

SOURCE = """#include "own/Widget.h"

#include "core/Alpha.h"
#include "own/Item.h"
#include "platform/StringTable.h"

namespace {

// LoadResString(111) in a comment stays as it is.
constexpr int Width = 150;
const int headings[] = {175, 174};
const Item items[] = {{Item::A, 110}, {.kind = Item::B, .textId = 111}};

int SectionLabel(int part)
{
    switch (part) {
    case 1: return 260;
    default: return 0;
    }
}

} // namespace

void Widget::texts(int count, int k)
{
    const auto colon = [](int id) { return LoadResString(id) + QStringLiteral(" :"); };
    a->setText(LoadResString(110));
    b->setText(LoadResString(
        111));
    c->setText(LoadResString(count > 120 ? 150 : 151));
    d->setText(LoadResString(228 + k));
    e->setText(colon(296));
    f->setText(LoadResString(SectionLabel(count)));
    g->setText(LoadResString(headings[count - 1]));
    h->setText(QStringLiteral("LoadResString(112)"));
    i->resize(150, 174);
    for (int id = 246; id <= 249; ++id)
        list->addItem(LoadResString(id));
    for (const Item& item : items)
        list->addItem(LoadResString(item.textId));
    j->setText(LoadResString(312, 1033));
    m->setText(LoadResString(Mode::Wide == mode(110) ? (k > 112 ? 150 : 151) : 110));
}
"""

EXPECTED = """#include "own/Widget.h"

#include "core/Alpha.h"
#include "own/Item.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

namespace {

// LoadResString(111) in a comment stays as it is.
constexpr int Width = 150;
const int headings[] = {StringId::Date, StringId::NoDot};
const Item items[] = {{Item::A, StringId::File}, {.kind = Item::B, .textId = StringId::OpenProjectEllipsis}};

int SectionLabel(int part)
{
    switch (part) {
    case 1: return StringId::CurrentLiabilitiesCaps;
    default: return 0;
    }
}

} // namespace

void Widget::texts(int count, int k)
{
    const auto colon = [](int id) { return LoadResString(id) + QStringLiteral(" :"); };
    a->setText(LoadResString(StringId::File));
    b->setText(LoadResString(
        StringId::OpenProjectEllipsis));
    c->setText(LoadResString(count > 120 ? StringId::DebitLabel : StringId::CreditLabel));
    d->setText(LoadResString(StringId::FamilyTitles + k));
    e->setText(colon(StringId::StartTime));
    f->setText(LoadResString(SectionLabel(count)));
    g->setText(LoadResString(headings[count - 1]));
    h->setText(QStringLiteral("LoadResString(112)"));
    i->resize(150, 174);
    for (int id = StringId::Monthly; id <= StringId::Yearly; ++id)
        list->addItem(LoadResString(id));
    for (const Item& item : items)
        list->addItem(LoadResString(item.textId));
    j->setText(LoadResString(StringId::TheDeviceYouAreTryingTo, 1033));
    m->setText(LoadResString(Mode::Wide == mode(110) ? (k > 112 ? StringId::DebitLabel : StringId::CreditLabel) : StringId::File));
}
"""


class NameStringIds(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.folder.name)
        self.write("resources/strings/1033.txt", TABLE)
        self.write("src/platform/StringIds.h", HEADER)
        self.write("src/own/Item.h", ITEM_HEADER)
        self.write("src/own/Widget.cpp", SOURCE)
        self.write("src/core/Alpha.h", "#pragma once\n")
        self.write("tests/platform/StringTableContentTest.cpp", "const int first = LoadResString(110, 1033);\n")
        self.write("tests/own/RawTest.cpp", '#include "platform/StringTable.h"\n\nauto t = LoadResString(112);\n')

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name, text):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")

    def read(self, name):
        return (self.root / name).read_text(encoding="utf-8")

    def run_script(self, *extra):
        return subprocess.run([sys.executable, str(SCRIPT), "--root", str(self.root), "--no-format", *extra],
                              capture_output=True, text=True)

    def test_names_every_form_and_leaves_the_rest(self):
        result = self.run_script("--add")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(self.read("src/own/Widget.cpp"), EXPECTED)
        # The table's own test keeps its numbers; other tests are named too.
        self.assertEqual(self.read("tests/platform/StringTableContentTest.cpp"),
                         "const int first = LoadResString(110, 1033);\n")
        self.assertIn("LoadResString(StringId::SaveProjectEllipsis)", self.read("tests/own/RawTest.cpp"))

    def test_adds_a_missing_constant_by_the_naming_rule(self):
        self.run_script("--add")
        header = self.read("src/platform/StringIds.h")
        self.assertIn('inline constexpr int SaveProjectEllipsis = 112; // "Save Project..."', header)
        self.assertIn("inline constexpr int TheDeviceYouAreTryingTo = 312;", header)
        every = header[header.index("EveryNamedId[] = {"):]
        self.assertLess(every.index("    File,"), every.index("    SaveProjectEllipsis,"))
        self.assertNotIn("FamilyTitles,", every)  # a base is no text of its own

    def test_without_add_a_missing_constant_is_reported_and_left_raw(self):
        result = self.run_script()
        self.assertEqual(result.returncode, 1)
        self.assertIn('src/own/Widget.cpp:41: 312 ("The device', result.stderr)
        self.assertIn("LoadResString(312, 1033)", self.read("src/own/Widget.cpp"))
        self.assertIn("LoadResString(StringId::File)", self.read("src/own/Widget.cpp"))

    def test_a_number_the_table_lacks_is_reported(self):
        self.write("src/own/Other.cpp", "auto x = LoadResString(146);\n")
        result = self.run_script("--add")
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/own/Other.cpp:1: 146 is not in the string table", result.stderr)

    def test_a_second_run_changes_nothing(self):
        self.run_script("--add")
        before = {p: p.read_text() for p in self.root.rglob("*") if p.is_file()}
        result = self.run_script("--check")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.run_script("--add")
        self.assertEqual({p: p.read_text() for p in self.root.rglob("*") if p.is_file()}, before)

    def test_check_changes_nothing_and_fails_on_raw_ids(self):
        result = self.run_script("--check", "--add")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(self.read("src/own/Widget.cpp"), SOURCE)
        self.assertIn("src/own/Widget.cpp:27: 110 -> StringId::File", result.stdout)


if __name__ == "__main__":
    unittest.main()
