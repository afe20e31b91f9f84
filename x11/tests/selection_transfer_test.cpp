// SPDX-License-Identifier: MIT
#include "x11/selection_transfer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Kind = PropertyValue::Kind;
using State = SelectionTransfer::State;

// The defaults let a row give only what its kind uses: bytes without an encoding count as UTF-8,
// and only offered() fills in targets.
PropertyValue valueOf(Kind kind, std::string_view bytes = {}, SelectionEncoding encoding = SelectionEncoding::Utf8,
                      std::vector<SelectionTarget> targets = {}) {
  PropertyValue value;
  value.kind = kind;
  value.bytes = bytes;
  value.encoding = encoding;
  value.targets = std::move(targets);
  return value;
}
PropertyValue text(std::string_view bytes) { return valueOf(Kind::Text, bytes); }
// Announces that the text comes in pieces: it carries no bytes itself, and the pieces follow as
// NewValue steps.
const PropertyValue incremental = valueOf(Kind::Incremental);
const PropertyValue unusable = valueOf(Kind::Unusable);

// Not zero, so that a time relative to the request, given where an absolute one is due, shows up
// as a wrong deadline.
constexpr std::uint64_t start = 1'000'000;

// What the owner does, in order, and at which time after the request.
struct Step {
  enum Event { Answer, Refusal, NewValue } event;
  PropertyValue value;
  // Counted from start, not from the step before: pieces 2999 ms apart are written 2999, 5998,
  // 8997.
  std::uint64_t after = 0;
};

SelectionTransfer run(const std::vector<Step>& steps) {
  SelectionTransfer transfer(start);
  for (const Step& step : steps) {
    // Time passes before the event, so a step that comes at or after the deadline meets a transfer
    // already given up rather than reviving it.
    transfer.passTime(start + step.after);
    switch (step.event) {
      case Step::Answer:
        transfer.answered(step.value, start + step.after);
        break;
      case Step::Refusal:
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
  const std::string large(3 << 20, 'x');
  struct Case {
    const char* name;
    std::vector<Step> steps;
    State state;
    std::string text;
  };
  // An empty text means two things: as the first answer it is the whole text, but after
  // Incremental it is the end mark, without which the state stays Receiving and takeText() yields
  // nothing. Refusals or unusable answers fail only at the third, one for each request of the
  // fallback, yet a single unusable piece ends a transfer in pieces.
  const std::vector<Case> cases = {
      {"a text in one answer", {{Step::Answer, text("2024\n11\n")}}, State::Done, "2024\n11\n"},
      {"an empty text", {{Step::Answer, text("")}}, State::Done, ""},
      {"refusals of UTF8_STRING, TARGETS and STRING",
       {{Step::Refusal, {}}, {Step::Refusal, {}}, {Step::Refusal, {}}},
       State::Failed,
       ""},
      {"answers that are not text",
       {{Step::Answer, unusable}, {Step::Answer, unusable}, {Step::Answer, unusable}},
       State::Failed,
       ""},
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
    // run() does not call takeRequest(), so these rows also show that answers move the transfer on
    // whether or not the request was picked up.
    SelectionTransfer transfer = run(c.steps);
    EXPECT_EQ(transfer.state(), c.state);
    EXPECT_EQ(transfer.takeText(), c.text);
  }
}

PropertyValue latin1(std::string_view bytes) { return valueOf(Kind::Text, bytes, SelectionEncoding::Latin1); }
PropertyValue offered(std::vector<SelectionTarget> targets) {
  return valueOf(Kind::Targets, {}, SelectionEncoding::Utf8, std::move(targets));
}

// What the reader asks for, in turn, as an owner refuses or answers, and the
// text it ends with, as UTF-8 whatever the owner's encoding.
TEST(SelectionTransfer, AsksAnOlderOwnerForWhatItOffersAndReadsItsEncoding) {
  using enum SelectionTarget;
  // C3 A9 in UTF-8, so a row that reads the Latin-1 byte E9 must grow by one byte.
  const std::string eAcute = "\u00E9";
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<SelectionTarget> asked;
    State state;
    std::string text;
  };
  // The reader's preference decides, not the owner's order: Text, String, CompoundText offered in
  // that order leads to a request for CompoundText. In that row ESC -F selects Greek, whose E1 is
  // dropped, and ESC -A selects Latin-1 again, so E9 gives the one character expected. A refused
  // TARGETS still leads to a try of STRING, whereas an empty list ends the transfer.
  const std::vector<Case> cases = {
      {"UTF8_STRING", {{Step::Answer, text("x\u00E9")}}, {Utf8String}, State::Done, "x" + eAcute},
      {"STRING for UTF8_STRING: its type counts",
       {{Step::Answer, latin1("x\xE9")}},
       {Utf8String},
       State::Done,
       "x" + eAcute},
      {"STRING, as TARGETS says",
       {{Step::Refusal, {}}, {Step::Answer, offered({String})}, {Step::Answer, latin1("xyz\xE9\xF1")}},
       {Utf8String, Targets, String},
       State::Done,
       "xyz" + eAcute + "\u00F1"},
      {"COMPOUND_TEXT before STRING and TEXT",
       {{Step::Refusal, {}},
        {Step::Answer, offered({Text, String, CompoundText})},
        {Step::Answer, valueOf(Kind::Text, "\x1B-F\xE1\x1B-A\xE9", SelectionEncoding::CompoundText)}},
       {Utf8String, Targets, CompoundText},
       State::Done,
       eAcute},
      {"TEXT, answered as STRING",
       {{Step::Refusal, {}}, {Step::Answer, offered({Text})}, {Step::Answer, latin1("\xE9")}},
       {Utf8String, Targets, Text},
       State::Done,
       eAcute},
      {"STRING when TARGETS is refused",
       {{Step::Refusal, {}}, {Step::Refusal, {}}, {Step::Answer, latin1("\xE9")}},
       {Utf8String, Targets, String},
       State::Done,
       eAcute},
      {"no text among the TARGETS",
       {{Step::Refusal, {}}, {Step::Answer, offered({})}},
       {Utf8String, Targets},
       State::Failed,
       ""},
      {"STRING in pieces: the first piece's type counts",
       {{Step::Refusal, {}},
        {Step::Answer, offered({String})},
        {Step::Answer, incremental},
        {Step::NewValue, latin1("\xE9")},
        {Step::NewValue, latin1("\xF1")},
        {Step::NewValue, latin1("")}},
       {Utf8String, Targets, String},
       State::Done,
       eAcute + "\u00F1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SelectionTransfer transfer(start);
    std::vector<SelectionTarget> asked;
    // takeRequest() gives a target only when there is a new one to ask for, so asked holds the
    // requests in order, without gaps or repeats.
    const auto takeRequest = [&] {
      if (const std::optional<SelectionTarget> target = transfer.takeRequest()) asked.push_back(*target);
    };
    takeRequest();
    for (const Step& step : c.steps) {
      if (step.event == Step::NewValue) {
        transfer.newValue(step.value, start);
      } else {
        transfer.answered(step.event == Step::Answer ? std::optional(step.value) : std::nullopt, start);
      }
      // Pieces lead to no new request: the row in pieces has six steps but asks three times.
      takeRequest();
    }
    EXPECT_EQ(asked, c.asked);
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
  // The 2999 ms gaps get through the passTime() in run() only while GiveUpMilliseconds is at least
  // 3000; with a shorter limit the last row would fail for that reason.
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
    // The deadline is the first millisecond at which the transfer fails, not the last at which it
    // lives: without an answer, start + GiveUpMilliseconds - 1 still waits and start +
    // GiveUpMilliseconds does not.
    EXPECT_EQ(transfer.deadline(), start + c.lastLiving + 1);
    transfer.passTime(start + c.lastLiving);
    EXPECT_FALSE(transfer.finished());
    transfer.passTime(start + c.lastLiving + 1);
    EXPECT_EQ(transfer.state(), State::Failed);
    // An answer too late changes nothing: the paste was given up.
    transfer.answered(text("late"), start + c.lastLiving + 2);
    // An empty value would complete a transfer still receiving pieces, so this also checks that
    // the gathered "abc" is not handed out after the failure.
    transfer.newValue(text(""), start + c.lastLiving + 2);
    EXPECT_EQ(transfer.state(), State::Failed);
    EXPECT_EQ(transfer.takeText(), "");
  }
}

TEST(SelectionTransfer, AWholeTextStaysWholePastTheDeadline) {
  SelectionTransfer transfer(start);
  transfer.answered(text("2024"), start + 10);
  // Ten silences after the request lies well past any deadline the answer at start + 10 could have
  // set; time may fail only an unfinished transfer.
  transfer.passTime(start + 10 * GiveUpMilliseconds);
  EXPECT_EQ(transfer.state(), State::Done);
  EXPECT_EQ(transfer.takeText(), "2024");
}

}  // namespace
