/*
 * Tests the event dispatcher and the command map that listens to it. Listeners append their
 * letters to one shared string, so "cba" means that c was called first. Commands write to the info
 * log instead, which shows when they ran and what was still mapped. The listener list is keyed by
 * the event's type at the call, while a command is chosen by the class the event really has.
 */
#include <gmock/gmock.h>

#include "support/log_capture.h"
#include "tarnvel/events/command_map.h"
#include "tarnvel/events/event_dispatcher.h"
#include "tarnvel/injection/injector.h"

using namespace Tarnvel;
using namespace testing;

namespace {

struct Ping : AbstractEvent {
    explicit Ping(int number = 0) : value(number) {}
    int value;
};
struct LoudPing : Ping {};
struct Pong : AbstractEvent {};

struct Ear : engine::Tracked {
    Ear(std::string& shared, char letter) : heard(shared), name(letter) {}
    void Hear(const Ping&) {
        heard += name;
        action();
    }
    std::string& heard;
    char name;
    engine::Delegate<> action;
};

class EventsTest : public Test {
protected:
    std::string Dispatch() {
        heard.clear();
        dispatcher.DispatchEvent(Ping());
        return heard;
    }

    // Declared first, so it is destroyed last and can still collect what the other members log
    // while they go.
    LogCapture log;
    EventDispatcher dispatcher;
    std::string heard;
    Ear a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'}, d{heard, 'd'};
};

TEST_F(EventsTest, CallsNewestFirstRefusesDuplicatesAndForgetsTheDead) {
    // The second "a" is refused with a warning, and the first keeps its place: the order stays a,
    // b, c and is called backwards.
    for (Ear* ear : {&a, &b, &a, &c}) dispatcher.AddListener(ear, &Ear::Hear);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("Event Ping is already registerd with action")));
    {
        Ear gone(heard, 'x');
        dispatcher.AddListener(&gone, &Ear::Hear);
    }
    // The listener x was the newest but has been destroyed without removing itself, and the
    // dispatcher passes over it.
    EXPECT_EQ(Dispatch(), "cba");
    dispatcher.RemoveListener(&b, &Ear::Hear);
    EXPECT_FALSE(dispatcher.HasListener<Ping>({&b, &Ear::Hear}));
    EXPECT_EQ(Dispatch(), "ca");

    dispatcher.AddListener<Pong>([](const Pong&) {});
    dispatcher.DispatchEvent(LoudPing());
    EXPECT_EQ(heard, "ca") << "the key is the class at the call";
    dispatcher.LogAllListeners();
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre(R"(EventType: <color="red">Ping</color> : Num Listeners:<color="red">2</color>)",
                            HasSubstr(R"(<color="magenta">1<)")));
}

TEST_F(EventsTest, ChangesDuringADispatchSkipAndRepeatNobody) {
    for (Ear* ear : {&a, &b, &c}) dispatcher.AddListener(ear, &Ear::Hear);
    // c is called first and changes the list mid-dispatch. The pass goes on to b, no longer
    // reaches a, and leaves d for the next dispatch: "cb", then "db".
    c.action = [&] {
        dispatcher.RemoveListener(&c, &Ear::Hear);
        dispatcher.RemoveListener(&a, &Ear::Hear);
        dispatcher.AddListener(&d, &Ear::Hear);
    };
    EXPECT_EQ(Dispatch(), "cb");
    EXPECT_EQ(Dispatch(), "db");
    d.action = [&] { dispatcher.RemoveAllEvents(); };
    // d clears the whole list while b is still to come, so b is not called.
    EXPECT_EQ(Dispatch(), "d");
}

TEST_F(EventsTest, HandsOverTheLastEventOnRequest) {
    std::vector<int> values;
    const auto note = [&](const Ping& ping) { values.push_back(ping.value); };
    // No Ping has been dispatched yet, so asking for the last event gives nothing here.
    dispatcher.AddListener<Ping>(note, true);
    dispatcher.RemoveAllListeners<Ping>();
    dispatcher.DispatchEvent(Ping(1));
    dispatcher.DispatchEvent(Ping(2));
    // Removing the listeners keeps the last event, so of the two additions below, the one that
    // asks for it receives 2 at once. RemoveAllEvents does forget it, and the final addition gets
    // nothing.
    dispatcher.RemoveAllListeners<Ping>();
    dispatcher.AddListener<Ping>(note);
    dispatcher.AddListener<Ping>(note, true);
    dispatcher.RemoveAllEvents();
    dispatcher.AddListener<Ping>(note, true);
    EXPECT_THAT(values, ElementsAre(2));
}

/// Reads its event after a nested dispatch has displaced it as the last one.
struct CountDown : Command {
    void Execute() override {
        // For Ping(1) the nested dispatch finishes first and logs "0 true"; the outer command then
        // logs "1 true", because it still holds its own event. "true" means that the injector no
        // longer lists Ping while the command runs.
        if (ping->value > 0) DispatchEvent(Ping(ping->value - 1));
        engine::LogSink::Info("{} {}", ping->value, injector->GetInjectionsString().find("Ping") == std::string::npos);
    }
    Injected<Ping> ping{this};
    Injected<IInjector> injector{this};
};

TEST_F(EventsTest, ACommandRunsInsideTheDispatchWithItsEventInjectedButUnmapped) {
    Injector injector(Marker::InjectAttribute);
    injector.MapObject<IInjector>(&injector);
    injector.MapObject<IEventDispatcher>(&dispatcher);
    injector.Init();
    CommandMap commands(injector, dispatcher);
    commands.MapCommand<Ping, CountDown>();
    commands.MapCommand<Ping, CountDown>();
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("already registerd")));
    dispatcher.DispatchEvent(Ping(1));
    EXPECT_THAT(log.TakeInfos(), ElementsAre("0 true", "1 true"));

    // Reaches the command map, which listens for Ping, but no command is bound to LoudPing, the
    // event's real class.
    dispatcher.DispatchEvent<Ping>(LoudPing());
    commands.UnmapAll();
    dispatcher.DispatchEvent(Ping());
    EXPECT_THAT(log.TakeInfos(), IsEmpty()) << "neither has a binding";
    commands.UnmapCommand<Ping>();
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre(R"(<color="aqua">Tarnvel.CommandMapUNMAP : THERE IS NO COMMAND MAPPING FOR Ping</color>)"));

    commands.MapCommand<Pong, CountDown>();
    commands.UnmapCommand<Pong>();
    dispatcher.LogAllListeners();
    // UnmapCommand also gave up the subscription to Pong. UnmapAll removed the binding for Ping
    // but left its subscription, so Ping is still listed.
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr(">Ping<")));
}

TEST_F(EventsTest, CopiedBindingsSubscribeNothingAndOneThatYieldsNoCommandWarns) {
    Injector injector(Marker::InjectAttribute);
    CommandMap original(injector, dispatcher, {{typeid(LoudPing), [] { return std::unique_ptr<ICommand>(); }}});
    CommandMap copy(injector, dispatcher, original.Commands());
    copy.MapCommand<Ping, CountDown>();
    // The binding came with the copied table, which subscribes to nothing, so this event reaches
    // no one. Sent as a Ping, it arrives through the subscription made for CountDown and finds the
    // copied binding, whose null command causes the warning.
    dispatcher.DispatchEvent(LoudPing());
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
    dispatcher.DispatchEvent<Ping>(LoudPing());
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("MAPPED CLASS FOR LoudPing IS NOT Tarnvel.ICommand")));
}

}  // namespace
