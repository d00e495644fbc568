/*
 * Builds the small tree of notes that expression and action tests run against, afresh for each
 * test. SetUp prepares the model, freezes the clock, declares the attributes and then fills the
 * notes, and tests reach these through the pointers kept here. Eval returns the text of an
 * expression for a note, while Run applies an action for its effect.
 */
#pragma once
// A small document for evaluating expressions and actions:
//   Projects (Count 3, Status "active")
//     Chapter 12 (Count 4, Width 7, Done false, Status "open", Tags "red;green",
//                 Due 20 Mar 2024 9:00, Created 10 Mar 2024)
//     Preface (Count 0, Done true, Badge "moon")
//   Inbox
//     an alias of Chapter 12
// with the clock frozen at 15 Mar 2024 10:00.

#include "foundation/STime.h"
#include "language/Action.h"
#include "model/Value.h"
#include "support/ModelFixture.h"
#include "support/TimeEnvironment.h"

#include <memory>

// A note that stands for another, reading its values.
struct TestAlias : Node {
    // A plain pointer that is not deleted here; the original has to outlive each read through the
    // alias.
    Node* original;
    // The parent is asked for its youngest son, so it must not be null.
    TestAlias(Node* of, Node* parent)
        : Node("alias", parent, parent->YoungestSon(), 0, 0), original(of) {}
    Node* Original() override { return original; }
    const Node* Original() const override { return original; }
    bool IsAlias() const override { return true; }
    // Only Name is the alias's own: it answers "alias", while Status comes from the original as
    // "open".
    std::string GetString(const std::string& name) const override {
        return name == "Name" ? Node::GetString(name) : original->GetString(name);
    }
};

struct LanguageTest : ModelTest {
    // Constructed before SetUp runs, so the zone and locale already hold when the dates are made.
    TimeEnvironment time{"UTC", "en_US"};
    Node* projects = nullptr;
    Node* chapter = nullptr;
    Node* preface = nullptr;
    Node* inbox = nullptr;
    Node* alias = nullptr;

    static STime At(int year, int month, int day, int hour = 0) {
        DateTimeRec r;
        r.year = year;
        r.month = month;
        r.day = day;
        r.hour = hour;
        return STime(r);
    }

    // The order matters: the base class provides the model used here, and the attributes are
    // declared with their types before any note sets them.
    void SetUp() override {
        ModelTest::SetUp();
        TimeEnvironment::FreezeAt(2024, 3, 15, 10, 0, 0);
        Props* props = model->Attributes();
        props->CreateBasicAttribute("Count", "User", true, Attribute::kNumberType);
        props->CreateBasicAttribute("Done", "User", true, Attribute::kBooleanType);
        props->CreateBasicAttribute("Checked", "User", true, Attribute::kBooleanType);
        props->CreateBasicAttribute("Due", "User", true, Attribute::kDateType);
        props->CreateBasicAttribute("Started", "User", true, Attribute::kDateType);
        props->CreateBasicAttribute("Begun", "User", true, Attribute::kDateType);
        props->CreateBasicAttribute("Status", "User", true, Attribute::kStringType);
        // The one attribute here given a default, so a note with its own Badge, such as preface,
        // can be told from one without.
        props->CreateBasicAttribute("Badge", "User", true, Attribute::kStringType)
            ->SetDefault(std::string("none"));
        props->CreateBasicAttribute("Rule", "User", true, 7);
        props->CreateBasicAttribute("WordCount", "User", false, Attribute::kNumberType);

        projects = Make("Projects", root);
        projects->Set("Count", "3");
        projects->Set("Status", "active");
        chapter = Make("Chapter 12", projects, 0, 0, 7);
        chapter->Set("Count", "4");
        chapter->Set("Done", "false");
        chapter->Set("Status", "open");
        chapter->Set("Tags", "red;green");
        // Against the frozen clock Due lies 4 days and 23 hours ahead, just short of five full
        // days.
        chapter->Set("Due", Value::ForDate(At(2024, 3, 20, 9)));
        chapter->Set("Begun", Value::ForDate(At(2024, 3, 10)));
        preface = Make("Preface", projects);
        preface->Set("Count", "0");
        preface->Set("Done", "true");
        preface->Set("Badge", "moon");
        inbox = Make("Inbox", root);
        // Comes last because it needs both the chapter it stands for and the inbox that holds it.
        alias = new TestAlias(chapter, inbox);
    }

    static std::string Eval(Node* note, const std::string& text, bool caseSensitive = false) {
        return Action::Evaluate(note, text, caseSensitive);
    }

    // The groups are local, so nothing a pattern captures in one run reaches the next.
    void Run(Node* note, const std::string& text) {
        std::vector<std::string> groups;
        Action::Create(model, text)->Apply(note, groups);
    }
};
