// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The kinds of test: the four of the Test menu, as the main window's iTest
// holds them, and the review of mistakes, which the learner record counts
// as a kind of its own.
enum : std::int32_t { kListTest = 1, kYesNoTest = 2, kConjugationTest = 3, kAlternatesTest = 4, kReviewTest = 5 };

// lupdate finds the kinds' names below by Qt's macro, which leaves a text
// as it is; defined here as Qt does, for where Qt is not included.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

struct TestKind {
    std::int32_t id;
    std::string_view key;  // the record's name for it, never changed once written
    std::string_view name; // what the learner reads; the translator's context "TestKind"
};

// Every kind, by number. A new kind takes the next number and a key of its
// own; records keep their counts by key, so none is renumbered.
inline constexpr std::array kTestKindList{
    TestKind{kListTest, "list", QT_TRANSLATE_NOOP("TestKind", "Regular/Irregular test")},
    TestKind{kYesNoTest, "yesno", QT_TRANSLATE_NOOP("TestKind", "Tenses yes/no test")},
    TestKind{kConjugationTest, "conjugation", QT_TRANSLATE_NOOP("TestKind", "Tenses conjugation test")},
    TestKind{kAlternatesTest, "alternates", QT_TRANSLATE_NOOP("TestKind", "Tenses alternate forms test")},
    TestKind{kReviewTest, "review", QT_TRANSLATE_NOOP("TestKind", "Review mistakes")},
};
inline constexpr std::int32_t kTestKinds = static_cast<std::int32_t>(kTestKindList.size());

constexpr const TestKind *FindTestKind(std::int32_t id)
{
    return id >= 1 && id <= kTestKinds ? &kTestKindList[static_cast<std::size_t>(id - 1)] : nullptr;
}

constexpr const TestKind *FindTestKind(std::string_view key)
{
    for (const TestKind &kind : kTestKindList) {
        if (kind.key == key)
            return &kind;
    }
    return nullptr;
}

static_assert([] {
    for (std::int32_t id = 1; id <= kTestKinds; ++id) {
        if (FindTestKind(id)->id != id || FindTestKind(FindTestKind(id)->key) != FindTestKind(id))
            return false;
    }
    return true;
}());
