/*
 * Tests how the injector fills marked members and how its table of mappings behaves. InjectInto
 * serves one object directly, while Init makes a pass over the mapped objects and marks those it
 * has injected. The helper classes record the calls made on them, so the expected strings and
 * counts show order and repetition. Mappings go by exact type, and the string that lists them
 * keeps the order in which they were first made.
 */
#include "tarnvel/injection/injector.h"

#include <gmock/gmock.h>

#include "support/log_capture.h"

using namespace Tarnvel;
using namespace testing;

namespace {

struct IFuel {
    virtual ~IFuel() = default;
};
struct Coal : engine::Tracked, IFuel {};
struct Water : engine::Tracked {};

struct Machine : engine::Tracked, Injectable {
    virtual void Ready() { calls += "base "; }

    std::string calls;
    // Ready is virtual, so for a Boiler this one registration calls the override, and "base "
    // never appears in its calls.
    PostConstructAttribute postConstruct{this, &Machine::Ready};
    Injected<Water> inherited{this};
    Injected<Water> hidden{this, kPrivate};
};

// Declared against the order of the sweeps.
struct Boiler : Machine {
    void Ready() override { calls += fuel ? "ready " : "unfuelled "; }
    void Fill(Water* water, IFuel* givenFuel) { calls += water && givenFuel ? "method " : "short "; }
    void SetWater(Water&) { calls += "property "; }

    InjectedMethod fill{this, &Boiler::Fill};
    InjectedProperty water{this, &Boiler::SetWater};
    Injected<IFuel> fuel{this};
    Injected<Water> local{this, kInjectLocal};
};

/// Runs an action each time it is injected.
template <int>
struct Probe : engine::Tracked, Injectable {
    void Ready() {
        ++injections;
        action();
    }
    int injections = 0;
    engine::Delegate<> action;
    PostConstructAttribute postConstruct{this, &Probe::Ready};
};

class InjectorTest : public Test {
protected:
    LogCapture log;
    Injector injector{Marker::InjectAttribute};
    Probe<1> first;
    Probe<2> second;
    Probe<3> third;
};

TEST_F(InjectorTest, SweepsFieldsThenPropertiesThenMethodsAndPassesOverPrivateBaseMembers) {
    injector.MapSingleton<Water>();
    injector.MapSingletonOf<IFuel, Coal>();
    Boiler boiler;
    injector.InjectInto(boiler);
    // "ready" instead of "unfuelled" shows that the fields were filled by then, although the fuel
    // field is declared after the method and the property.
    EXPECT_EQ(boiler.calls, "property ready method ");
    EXPECT_TRUE(boiler.inherited);
    // Private members of a base are passed over when a derived object is injected; the plain
    // Machine below does get its own.
    EXPECT_FALSE(boiler.hidden);
    // This injector works for the ordinary marker, so a member marked as local stays empty.
    EXPECT_FALSE(boiler.local);

    Machine machine;
    injector.InjectInto(machine);
    EXPECT_TRUE(machine.hidden);

    injector.Unmap<IFuel>();
    EXPECT_FALSE(boiler.fuel) << "a field must not keep its object alive";
}

TEST_F(InjectorTest, OnlyTheExactTypeServesAndAMissingOneStopsNothing) {
    injector.MapSingleton<Water>();
    injector.MapSingleton<Coal>();
    Boiler boiler;
    injector.InjectInto(boiler);
    // Coal is mapped as Coal, which doesn't satisfy a request for IFuel. The field stays empty and
    // the method is still called, with a null fuel, hence two identical errors.
    EXPECT_EQ(boiler.calls, "property unfuelled short ");
    const std::string missing =
        R"(<color="red">Missing Injection rule for type IFuel defined in Boiler AvailableInjections: Water, Coal,  </color>)";
    EXPECT_THAT(log.TakeErrors(), ElementsAre(missing, missing));
}

TEST_F(InjectorTest, MappingTwiceKeepsThePlaceAndUnmappingAnObjectGoesByItsClass) {
    Coal coal;
    injector.MapSingletonOf<IFuel, Coal>();
    injector.MapSingleton<Water>();
    // Warns, yet replaces the object behind IFuel, which keeps its first place in the list.
    injector.MapObject<IFuel>(&coal);
    // Looks for a mapping of Coal, the object's class, and finds none; the one for IFuel stays.
    injector.Unmap(coal);
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre(HasSubstr("Tarnvel.Injector.MapValue() : Mapping for IFuel already defined"),
                            HasSubstr("Tarnvel.Injector.Unmap() : There is no Mapping for Coal ")));
    EXPECT_EQ(injector.GetInjectionsString(), "IFuel, Water, ");
    Boiler boiler;
    injector.InjectInto(boiler);
    EXPECT_EQ(boiler.fuel.Get(), &coal);

    injector.Destroy();
    injector.MapObject<Water>(nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Water")));
    EXPECT_EQ(injector.GetInjectionsString(), "");
}

TEST_F(InjectorTest, ThePassInjectsEachUnmarkedUnignoredMappingOnce) {
    injector.MapObject(&first);
    injector.MapObject(&second, false);
    injector.MapObject(&second, false);
    // Removes the mapping and one of the two exclusions that the calls with false added. Mapping
    // it again doesn't lift the other.
    injector.Unmap(second);
    injector.MapObject(&second);
    EXPECT_EQ(first.injections, 0);
    injector.Init();
    injector.MapObject(&third);
    // After the first pass, a new mapping is injected at once.
    EXPECT_EQ(third.injections, 1);

    Injector copy(Marker::InjectAttribute, injector.Injections(), injector.IgnoreInjections());
    copy.Init();
    injector.Init();
    EXPECT_EQ(first.injections, 1);
    EXPECT_EQ(second.injections, 0) << "one of its two exclusions is left";
    EXPECT_EQ(third.injections, 2) << "a late mapping stays unmarked until a pass, and copies share the mark";
}

TEST_F(InjectorTest, ThePassSurvivesChangesToTheTable) {
    Probe<4> added;
    // Runs in the middle of the pass, when first has just been injected. The unmapped second must
    // be skipped, third must still get its turn, and the new probe must be injected exactly once.
    first.action = [&] {
        injector.Unmap(first);
        injector.Unmap(second);
        injector.MapObject(&added);
    };
    injector.MapObject(&first);
    injector.MapObject(&second);
    injector.MapObject(&third);
    injector.Init();
    EXPECT_THAT((std::array{first.injections, second.injections, third.injections, added.injections}),
                ElementsAre(1, 0, 1, 1));
}

TEST_F(InjectorTest, ATypeWithOnlyTheLateDestroyPhaseIsReportedButRegisteredAndOutlivesItsMapping) {
    struct Late : engine::Tracked, ILateDestroyable {
        void OnLateDestroy() override { engine::LogSink::Info("late"); }
    };
    const auto disposables = std::make_shared<DisposableManager>();
    injector.Constructor(nullptr, nullptr, disposables.get());
    injector.MapSingletonInterfaces<Late>();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("MapExecutionOrder() : Missing Execution order for type ")));
    // Drops the mapping, but the manager of disposables still holds the object, so its last phase
    // can run afterwards.
    injector.Destroy();
    disposables->LateDispose();
    EXPECT_THAT(log.TakeInfos(), ElementsAre("late"));
}

}  // namespace
