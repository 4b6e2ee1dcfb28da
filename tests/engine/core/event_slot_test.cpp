/*
 * Raises event slots whose listeners append letters to one string, so the string shows who was
 * called and in what order. The tests remove listeners, destroy their targets and change the slot
 * while it is being raised.
 */
#include "engine/core/event_slot.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Ear : Tracked {
    Ear(std::string& heard, char letter) : heard(heard), letter(letter) {}
    void Hear() { heard += letter; }
    void Shout() { heard += '!'; }

    std::string& heard;
    char letter;
};

TEST(EventSlot, FindsListenersByTargetAndMethodAndSkipsThoseThatHaveGone) {
    std::string heard;
    Ear a(heard, 'a'), b(heard, 'b');
    auto c = std::make_unique<Ear>(heard, 'c');
    EventSlot<> slot;
    for (Ear* ear : {&a, &b, c.get()}) slot.AddListener(ear, &Ear::Hear);
    slot.AddListener(&a, &Ear::Shout);
    // The lambda is tied to c and goes silent with it, just like c's method.
    slot.AddListener(c.get(), [&] { heard += '?'; });
    slot.Invoke();
    EXPECT_EQ(std::exchange(heard, ""), "abc!?");

    // Target and method must both match, so a's Shout stays.
    slot.RemoveListener(&a, &Ear::Hear);
    c.reset();
    slot.Invoke();
    EXPECT_EQ(heard, "b!");
}

TEST(EventSlot, SurvivesAnyChangeDuringARaise) {
    std::string heard;
    Ear removed(heard, 'r'), added(heard, 'n');
    auto slot = std::make_unique<EventSlot<>>();
    // The listener removes itself while it runs and then reads its capture. A string of 100
    // characters normally lives on the heap, so a listener freed too early would read released
    // memory.
    slot->AddListener([&, captured = std::string(100, 'x')] {
        slot->RemoveAllListeners();
        for (int i = 0; i < 3; ++i) slot->AddListener(&added, &Ear::Hear);
        heard += captured.back();
    });
    slot->AddListener(&removed, &Ear::Hear);
    slot->Invoke();
    // The removed listener is no longer called in this raise, and the three new ones wait for the
    // next.
    EXPECT_EQ(std::exchange(heard, ""), "x");

    // Destroying the slot does not cut the raise short: the Shout behind this listener is still
    // heard.
    slot->AddListener([&] { slot.reset(); });
    slot->AddListener(&added, &Ear::Shout);
    slot->Invoke();
    EXPECT_EQ(heard, "nnn!");
}

}  // namespace
