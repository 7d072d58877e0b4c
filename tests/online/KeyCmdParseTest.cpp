// The panel's keys through the key parser: what the PC keyboard, the face pictures held with
// the mouse, the function latch and the wheel send, and the pictures they show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/PanelKeys.h"
#include "tests/support/VirtualClock.h"

namespace {

using Lines = std::vector<std::string>;

// What a scripted step does. KeyRig::Run turns each value into a call on the keys, except Wait,
// which moves the virtual clock, and UpRepeat, which makes two calls.
enum class Act { Down, Up, UpRepeat, Arrow, ArrowUp, Wait, Press, Release, Wheel, FunClick, Deactivate };

// One scripted step. The meaning of value depends on act: a key code, milliseconds for Wait, or
// the signed wheel movement. The face counts only for Press and Release, and a shift state is set
// only by Down.
struct Step {
    Act act;
    int value = 0;
    TFaceKey face = TFaceKey::None;
    TKeyShift shift{};
};

// The shift state is passed separately from the modifier key's own Down step, so a script for
// Shift+5 gives both: Down(kShift), then Down('5', {true}).
Step Down(int key, TKeyShift shift = {}) { return {Act::Down, key, TFaceKey::None, shift}; }
Step Up(int key) { return {Act::Up, key}; }
// One release-and-press pair of X11's auto-repeat.
Step RepeatPair(int key) { return {Act::UpRepeat, key}; }
// Arrow steps go to ArrowKeyDown and ArrowKeyUp, not to the form's key handlers. A left or right
// code sent through Down is expected to be ignored.
Step Arrow(int key) { return {Act::Arrow, key}; }
Step ArrowUp(int key) { return {Act::ArrowUp, key}; }
Step Wait(int ms) { return {Act::Wait, ms}; }
Step Press(TFaceKey face) { return {Act::Press, 0, face}; }
Step Release(TFaceKey face) { return {Act::Release, 0, face}; }
Step Wheel(int delta) { return {Act::Wheel, delta}; }
Step FunClick() { return {Act::FunClick}; }
Step Deactivate() { return {Act::Deactivate}; }

constexpr int kShift = 16;
constexpr int kCtrl = 17;
// The third flag is Ctrl; the first, set by {true} in the scripts, is Shift.
constexpr TKeyShift kCtrlHeld{false, false, true};

// One picture change as reported by the keys. The defaulted comparison lets a test compare the
// whole list of changes, order included.
struct Shown {
    TFaceKey key;
    TPictureList list;
    int picture;
    bool operator==(const Shown&) const = default;
};

// Runs scripts against the key parser and records everything it reports. The clock and the lists
// are declared before keys, so they exist before the callbacks can write to them and outlive the
// object that holds those callbacks.
struct KeyRig {
    VirtualClock clock;
    Lines sent;
    std::vector<Shown> shown;
    std::vector<bool> panel2;
    // The callbacks are, in order, a command to send, a picture to show and the logo panel's
    // visibility.
    TPanelKeys keys{TPanelKeyEvents{
        [this](const AnsiString& c) { sent.push_back(c); },
        [this](TFaceKey k, TPictureList l, int p) { shown.push_back({k, l, p}); },
        [this](bool v) { panel2.push_back(v); }}};

    // Keys need an active parser: after Deactivate, neither the wheel nor a key sends anything.
    KeyRig() { keys.Activate(); }

    // May be called more than once on the same rig. Held keys, the knob position and the recorded
    // lists carry over, which lets a test check a state halfway through.
    void Run(const std::vector<Step>& steps)
    {
        for (const Step& s : steps) {
            switch (s.act) {
            case Act::Down: keys.FormKeyDown(static_cast<uint16_t>(s.value), s.shift); break;
            case Act::Up: keys.FormKeyUp(static_cast<uint16_t>(s.value)); break;
            case Act::UpRepeat:
                // The true marks this release as part of an auto-repeat, and the press follows at
                // once. The pair must not end the hold: a dot key held through three pairs still
                // sends one H and one R.
                keys.FormKeyUp(static_cast<uint16_t>(s.value), true);
                keys.FormKeyDown(static_cast<uint16_t>(s.value), s.shift);
                break;
            case Act::Arrow: keys.ArrowKeyDown(static_cast<uint16_t>(s.value)); break;
            case Act::ArrowUp: keys.ArrowKeyUp(static_cast<uint16_t>(s.value)); break;
            // No real time passes; a hold of two seconds is only a clock step.
            case Act::Wait: clock.Advance(s.value); break;
            case Act::Press: keys.ImgMouseDown(s.face); break;
            case Act::Release: keys.ImgMouseUp(s.face); break;
            case Act::Wheel: keys.MouseWheel(s.value); break;
            case Act::FunClick: keys.FunImgClick(); break;
            case Act::Deactivate: keys.Deactivate(); break;
            }
        }
    }
};

// A script and the exact commands it must send. The name becomes part of the test's name, so it
// has to be unique and made of characters GoogleTest accepts there.
struct SequenceCase {
    const char* name;
    std::vector<Step> steps;
    Lines sent;
};

class KeySequenceTest : public ::testing::TestWithParam<SequenceCase> {};

// Compares the full list, so a surplus or misplaced command fails as well as a missing one. Each
// case has its own rig and inherits no held key or latch.
TEST_P(KeySequenceTest, SendsTheKeyCommands)
{
    KeyRig rig;
    rig.Run(GetParam().steps);
    EXPECT_EQ(rig.sent, GetParam().sent);
}

// A command ends in P for a press, H for a hold, R for a release or L for a long press. The dot
// and function keys send H going down and R coming up. Lockout waits to see how long it is held:
// 1999 + 1 ms reaches the two seconds and sends L at once, with nothing on release, while 1500 ms
// sends P on release. A latched function key is let go after the next key, so a latch click and a
// 5 give F,H then 5,P then F,R. For the wheel, a negative movement sends > and zero or a positive
// one sends <.
INSTANTIATE_TEST_SUITE_P(
    Sequences, KeySequenceTest,
    ::testing::Values(
        SequenceCase{"HoldKeyClickedIsAPressOnly", {Press(TFaceKey::KEY00), Release(TFaceKey::KEY00)}, {"KEY,H,P"}},
        SequenceCase{"LightKeyClicked", {Press(TFaceKey::KEY06), Release(TFaceKey::KEY06)}, {"KEY,P,P"}},
        SequenceCase{"LogoAreaClickedSendsNothing", {Press(TFaceKey::KEY07), Release(TFaceKey::KEY07)}, {}},
        SequenceCase{"DotKeyIsHeldAndReleased", {Press(TFaceKey::KEY03), Release(TFaceKey::KEY03)},
                     {"KEY,.,H", "KEY,.,R"}},
        SequenceCase{"KnobPushed", {Press(TFaceKey::VFOImg), Release(TFaceKey::VFOImg)}, {"KEY,^,P"}},
        SequenceCase{"MenuKeyClicked", {Press(TFaceKey::MenuImg), Release(TFaceKey::MenuImg)}, {"KEY,M,P"}},
        SequenceCase{"LockoutHeldTwoSecondsIsALongPress",
                     {Press(TFaceKey::KEY05), Wait(1999), Wait(1), Release(TFaceKey::KEY05)}, {"KEY,L,L"}},
        SequenceCase{"LockoutClickedShortIsAPressOnRelease",
                     {Press(TFaceKey::KEY05), Wait(1500), Release(TFaceKey::KEY05)}, {"KEY,L,P"}},
        SequenceCase{"HeldDigitRepeatsNothing", {Press(TFaceKey::Img7), Wait(3000), Release(TFaceKey::Img7)},
                     {"KEY,7,P"}},
        SequenceCase{"ShiftDigitWrapsTheFunctionKey",
                     {Down(kShift), Down('5', {true}), Up('5'), Up(kShift)}, {"KEY,F,H", "KEY,5,P", "KEY,F,R"}},
        SequenceCase{"ShiftLetGoBeforeTheDotReleasesOnce",
                     {Down(kShift), Down(190, {true}), Up(kShift), Up(190)},
                     {"KEY,F,H", "KEY,.,H", "KEY,.,R", "KEY,F,R"}},
        SequenceCase{"ShiftWithLockoutHeldIsAFunctionLongPress",
                     {Down(kShift), Down('L', {true}), Wait(2000), Up('L'), Up(kShift)},
                     {"KEY,F,H", "KEY,L,L", "KEY,F,R"}},
        SequenceCase{"ShiftKIsTheKKey", {Down(kShift), Down('K', {true}), Up('K'), Up(kShift)},
                     {"KEY,F,H", "KEY,K,P", "KEY,F,R"}},
        SequenceCase{"ShiftPIsThePKey", {Down(kShift), Down('P', {true}), Up('P'), Up(kShift)},
                     {"KEY,F,H", "KEY,P,P", "KEY,F,R"}},
        SequenceCase{"CtrlEIsEnter", {Down(kCtrl), Down('E', kCtrlHeld), Up('E'), Up(kCtrl)}, {"KEY,E,P"}},
        SequenceCase{"EnterAndNumericPad", {Down(13), Up(13), Down(101), Up(101)}, {"KEY,E,P", "KEY,5,P"}},
        SequenceCase{"LatchClickThenDigit", {FunClick(), Down('5'), Up('5')}, {"KEY,F,H", "KEY,5,P", "KEY,F,R"}},
        SequenceCase{"LatchClickedTwice", {FunClick(), FunClick()}, {"KEY,F,H", "KEY,F,R"}},
        SequenceCase{"CtrlFLatchesTheFunctionKeyOnce",
                     {Down('F', kCtrlHeld), Down('F', kCtrlHeld), Down('3'), Up('3')},
                     {"KEY,F,H", "KEY,3,P", "KEY,F,R"}},
        SequenceCase{"ASecondKeyWhileOneIsHeldStartsNothing",
                     {Down('1'), Down('2'), Up('1'), Up('2'), Down('3'), Up('3')}, {"KEY,1,P", "KEY,3,P"}},
        SequenceCase{"LettersWithoutAModifierSendNothing", {Down('A'), Up('A'), Down('H'), Up('H')}, {}},
        SequenceCase{"AltOrCtrlWithShiftStartNothing",
                     {Down(18), Down('5'), Up('5'), Up(18), Down(kCtrl), Down(kShift), Down('H'), Up('H')}, {}},
        SequenceCase{"SpaceLeftAndRightAreIgnored", {Down(32), Down(37), Down(39), Down('1')}, {"KEY,1,P"}},
        SequenceCase{"UpTurnsTheKnobBack", {Arrow(38), ArrowUp(38), Arrow(40), ArrowUp(40)},
                     {"KEY,<,P", "KEY,>,P"}},
        SequenceCase{"ShiftUpLetsGoOfALatchedFunctionKeyFirst",
                     {FunClick(), Down(kShift, {true}), Arrow(38), ArrowUp(38), Up(kShift)},
                     {"KEY,F,H", "KEY,F,R", "KEY,<,P"}},
        SequenceCase{"WheelTurnsTheKnobBothWays", {Wheel(-120), Wheel(120), Wheel(0)},
                     {"KEY,>,P", "KEY,<,P", "KEY,<,P"}},
        SequenceCase{"WheelWhileAKeyIsHeldSendsNothing", {Down('1'), Wheel(-120), Up('1')}, {"KEY,1,P"}},
        SequenceCase{"WheelWithoutAParserSendsNothing", {Deactivate(), Wheel(-120), Down('1')}, {}},
        SequenceCase{"AutoRepeatKeepsTheDotHeld",
                     {Down(190), RepeatPair(190), RepeatPair(190), RepeatPair(190), Up(190)},
                     {"KEY,.,H", "KEY,.,R"}},
        SequenceCase{"AutoRepeatKeepsTheLongPress",
                     {Down(kCtrl), Down('L', kCtrlHeld), Wait(500), RepeatPair('L'), Wait(500),
                      RepeatPair('L'), Wait(1000), RepeatPair('L'), Up('L'), Up(kCtrl)},
                     {"KEY,L,L"}},
        SequenceCase{"DeactivatingLetsGoWithoutSending", {Down(190), Deactivate(), Up(190)}, {"KEY,.,H"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PanelKeys, AFaceKeyShowsItsPressedPictureAndItsReleasedOneAfter)
{
    KeyRig rig;
    rig.Run({Press(TFaceKey::KEY01), Release(TFaceKey::KEY01)});
    // Picture 3 is the pressed look of this key and picture 2 the released one; the order of the
    // two entries is part of the check.
    EXPECT_EQ(rig.shown, (std::vector<Shown>{{TFaceKey::KEY01, TPictureList::ImageList1, 3},
                                             {TFaceKey::KEY01, TPictureList::ImageList1, 2}}));
}

TEST(PanelKeys, TheKnobShowsItsPositionAndWrapsBelowZero)
{
    KeyRig rig;
    rig.Run({Arrow(38), ArrowUp(38)});
    // The knob starts at 0, so one step back wraps to 3.
    EXPECT_EQ(rig.keys.KnobPosition(), 3);
    // Only the press moves the knob; letting the arrow go adds no second picture.
    EXPECT_EQ(rig.shown, (std::vector<Shown>{{TFaceKey::VFOImg, TPictureList::VFOImgList, 3}}));
    rig.Run({Wheel(-1)});
    // A step forward from 3 wraps to 0 again, so the positions run from 0 to 3. Even a wheel
    // movement of -1 counts as a full step.
    EXPECT_EQ(rig.keys.KnobPosition(), 0);
}

TEST(PanelKeys, TheLatchShowsItsPictureAndF5TogglesTheLogoPanel)
{
    KeyRig rig;
    // Code 116 is F5. Its first press reports true and the second false, and neither adds a
    // picture to the latch's two.
    rig.Run({FunClick(), FunClick(), Down(116), Up(116), Down(116)});
    EXPECT_EQ(rig.shown, (std::vector<Shown>{{TFaceKey::FunImg, TPictureList::FunImgList, 0},
                                             {TFaceKey::FunImg, TPictureList::FunImgList, 1}}));
    EXPECT_EQ(rig.panel2, (std::vector<bool>{true, false}));
}

TEST(PanelKeys, TheSecondKeyLeavesThePressedPictureUntilTheLastGoesUp)
{
    KeyRig rig;
    rig.Run({Down('1'), Down('2'), Up('1')});
    // The one entry is the pressed picture of key 1. The second key showed none, and letting go of
    // key 1 while key 2 is down does not restore it.
    EXPECT_EQ(rig.shown.size(), 1u);
    rig.Run({Up('2')});
    // The last key up is 2, yet the picture released is that of key 1, the key that started the
    // press.
    EXPECT_EQ(rig.shown.back(), (Shown{TFaceKey::Img1, TPictureList::ImageList2, 2}));
}

TEST(HeldKeySet, KeepsEachCodeOnceAndDropsWhatDoesNotFit)
{
    HeldKeySet set;
    set.Clear();
    set.Add(65);
    // Adding a code that is already held changes nothing, so the count below is 2, not 3.
    set.Add(65);
    set.Add(66);
    EXPECT_EQ(set.Count(), 2);
    EXPECT_EQ(set.At(1), 66);
    set.Remove(65);
    // Removing closes the gap: 66 moves from index 1 to 0, and the index past the end reads 0.
    EXPECT_EQ(set.At(0), 66);
    EXPECT_EQ(set.At(1), 0);
    // 66 is still held and is not added twice, so codes 1 to 200 fill the set exactly and
    // everything from 201 on is dropped.
    for (uint16_t k = 1; k <= 300; ++k) set.Add(k);
    EXPECT_EQ(set.Count(), 200);
    EXPECT_FALSE(set.Contains(250));
}

}  // namespace
