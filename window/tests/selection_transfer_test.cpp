// SPDX-License-Identifier: MIT
#include "window/selection_transfer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using Kind = PropertyValue::Kind;
using State = SelectionTransfer::State;

PropertyValue text(std::string_view bytes) { return {Kind::Text, bytes}; }
const PropertyValue incremental{Kind::Incremental, {}};
const PropertyValue unusable{Kind::Unusable, {}};

// Far from zero, so that a deadline counted from zero instead of from the request would be off by
// a million milliseconds.
constexpr std::uint64_t start = 1'000'000;

// What the owner does, in order, and at which time after the request.
struct Step {
  enum Event { Answer, Refusal, NewValue } event;
  PropertyValue value;
  // Counted from the request, not from the step before, so it must not decrease along a list.
  std::uint64_t after = 0;
};

SelectionTransfer run(const std::vector<Step>& steps) {
  SelectionTransfer transfer(start);
  for (const Step& step : steps) {
    // Time passes before the event is handed over, so a step that comes after the deadline meets a
    // transfer already given up.
    transfer.passTime(start + step.after);
    switch (step.event) {
      case Step::Answer:
        transfer.answered(step.value, start + step.after);
        break;
      case Step::Refusal:
        // A refusal is an answer without a value; the step's own value is not looked at.
        transfer.answered(std::nullopt, start + step.after);
        break;
      case Step::NewValue:
        transfer.newValue(step.value, start + step.after);
        break;
    }
  }
  return transfer;
}

TEST(SelectionTransfer, EndsWithTheOwnersWholeTextOrNothing) {
  // 3 << 20 is 3,145,728 bytes, sent as one piece between small ones.
  const std::string large(3 << 20, 'x');
  struct Case {
    const char* name;
    std::vector<Step> steps;
    State state;
    std::string text;
  };
  // An incremental answer only opens the transfer: the pieces follow as new values and an empty
  // one ends it. An empty text therefore means a whole, empty text as the answer, but the end as a
  // new value. Until that end comes, or after a failure, takeText gives nothing, so the "20"
  // already received is not handed out as if it were all.
  const std::vector<Case> cases = {
      {"a text in one answer", {{Step::Answer, text("2024\n11\n")}}, State::Done, "2024\n11\n"},
      {"an empty text", {{Step::Answer, text("")}}, State::Done, ""},
      {"a refusal", {{Step::Refusal, {}}}, State::Failed, ""},
      {"an answer that is not text", {{Step::Answer, unusable}}, State::Failed, ""},
      {"pieces joined in order",
       {{Step::Answer, incremental},
        {Step::NewValue, text("20")},
        {Step::NewValue, text("24\n")},
        {Step::NewValue, text(large)},
        {Step::NewValue, text("!")},
        {Step::NewValue, text("")}},
       State::Done,
       "2024\n" + large + "!"},
      {"pieces not ended yet", {{Step::Answer, incremental}, {Step::NewValue, text("20")}}, State::Receiving, ""},
      {"a piece that is not text",
       {{Step::Answer, incremental}, {Step::NewValue, text("20")}, {Step::NewValue, unusable}},
       State::Failed,
       ""},
      // The value the answer names is announced before the answer itself.
      {"a value before the answer", {{Step::NewValue, text("old")}, {Step::Answer, text("new")}}, State::Done, "new"},
      {"a second answer", {{Step::Answer, text("first")}, {Step::Answer, text("second")}}, State::Done, "first"},
      {"a value after the whole text",
       {{Step::Answer, incremental},
        {Step::NewValue, text("ab")},
        {Step::NewValue, text("")},
        {Step::NewValue, text("cd")}},
       State::Done,
       "ab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SelectionTransfer transfer = run(c.steps);
    EXPECT_EQ(transfer.state(), c.state);
    EXPECT_EQ(transfer.takeText(), c.text);
  }
}

TEST(SelectionTransfer, IsGivenUpAfterTheOwnersSilenceOnly) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::uint64_t lastLiving;  // the last time after the request at which it still waits
  };
  // The deadline counts from the owner's last sign of life. An answer at 2000 moves it to 2000 +
  // GiveUpMilliseconds, and the last row's pieces, 2999 apart, move it on each time until 11996.
  const std::vector<Case> cases = {
      {"no answer", {}, GiveUpMilliseconds - 1},
      {"no piece after the answer", {{Step::Answer, incremental, 2000}}, 2000 + GiveUpMilliseconds - 1},
      // Each piece gives the owner its time anew: the whole transfer may
      // take far longer than one silence.
      {"pieces that keep coming",
       {{Step::Answer, incremental, 2999},
        {Step::NewValue, text("a"), 5998},
        {Step::NewValue, text("b"), 8997},
        {Step::NewValue, text("c"), 11996}},
       11996 + GiveUpMilliseconds - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SelectionTransfer transfer = run(c.steps);
    // The limit is exact: one millisecond before the deadline the transfer still waits, at the
    // deadline itself it has failed.
    EXPECT_EQ(transfer.deadline(), start + c.lastLiving + 1);
    transfer.passTime(start + c.lastLiving);
    EXPECT_FALSE(transfer.finished());
    transfer.passTime(start + c.lastLiving + 1);
    EXPECT_EQ(transfer.state(), State::Failed);
    // An answer too late changes nothing: the paste was given up.
    transfer.answered(text("late"), start + c.lastLiving + 2);
    // An empty new value is what ends a transfer in pieces as Done; after a failure it must not do
    // so.
    transfer.newValue(text(""), start + c.lastLiving + 2);
    EXPECT_EQ(transfer.state(), State::Failed);
    EXPECT_EQ(transfer.takeText(), "");
  }
}

TEST(SelectionTransfer, AWholeTextStaysWholePastTheDeadline) {
  SelectionTransfer transfer(start);
  transfer.answered(text("2024"), start + 10);
  // Ten times the silence allowed. Once the text is whole the deadline no longer counts, and the
  // text can still be taken.
  transfer.passTime(start + 10 * GiveUpMilliseconds);
  EXPECT_EQ(transfer.state(), State::Done);
  EXPECT_EQ(transfer.takeText(), "2024");
}

}  // namespace
