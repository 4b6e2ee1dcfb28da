#pragma once

#include <fmt/core.h>

#include "engine/core/runtime.h"
#include "engine/sdk/ad_sdk.h"
#include "support/driver_test.h"

/// Plays the store, the skins and the wheel from the menu.
class ShopTest : public DriverTest {
protected:
    ShopTest() { WriteAsset("Settings/LuckyWheel", "{type: LuckyWheelSettings, _spinPrice: 1}"); }

    void StartWith(int coins, int tickets, const std::string& unlockedSkins = "Voruz") {
        options.prefs = {fmt::format("00CharIntCoins={}", coins), fmt::format("00CharIntTickets={}", tickets),
                         "00UNS=" + unlockedSkins};
        Restart();
    }
    void Restart() {
        Start();
        options.prefs.clear();
        Run("until screen == MenuScreen\nwait 1");
    }

    /// Also lets popups finish opening or closing.
    void Tap(const std::string& button) { Run("tap " + button + "\nwait 0.6"); }
    void TapTile(const std::string& skin) {
        const Json tile = Button("text", skin);
        const std::string place = fmt::format("{} {}", tile["x"].dump(), tile["y"].dump());
        Run(fmt::format("finger 0 down {0}\nwait 0\nfinger 0 up {0}\nwait 0.6", place));
    }
    void WatchAd(const std::string& button) {
        Run("tap " + button + "\nwait 5.1");
        Tap("CloseAdButton");
    }
    /// The ad network reports a reward for an ad that was closed long ago.
    void RewardLate() {
        engine::The<engine::AdSdk>().rewardReceived.Invoke();
        Run("wait 0.6");
    }

    /// The reachable button with that value in that field; null if there is none.
    Json Button(const std::string& field, const std::string& value) {
        const Json state = State();
        for (const Json& button : state["buttons"]) {
            if (button[field] == value) return button;
        }
        return nullptr;
    }
    std::vector<std::string> Texts() { return State()["texts"]; }
    int Coins() { return State()["prefs"]["00CharIntCoins"]; }
    int Tickets() { return State()["prefs"]["00CharIntTickets"]; }
    std::string Unlocked() { return State()["prefs"]["00UNS"]; }
    std::string Worn() { return State()["prefs"].value("00CUS", "Voruz"); }

    /// Plays with a shipped file in which one piece of text is replaced.
    void Amend(const std::string& asset, const std::string& from, const std::string& to) {
        std::ostringstream text;
        text << std::ifstream(ProjectPath("assets/" + asset + ".yaml")).rdbuf();
        std::string yaml = text.str();
        WriteAsset(asset, yaml.replace(yaml.find(from), from.size(), to));
    }

    const std::string allButMidas = "Voruz,Berry,Bumble,Melon,Panda,Bolt,Wisp,Magma,Nova";
};
