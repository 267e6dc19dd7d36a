// tutorial_all_stages_maker DIR: writes DIR/tutorial_all_stages.dat, a new game with money for every
// purchase the tutorial leads to, and DIR/tutorial_all_stages.txt, the taps and drags of a player who
// follows every tip from that save through all six stages. It plays them headless on the same frame
// step as the windowed run, so every tap lands where the button is; run it again after the layout of
// the game's screens changes.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/game_content.h"
#include "engine/input_script.h"
#include "engine/widgets/pointer_router.h"
#include "screens/game_scene.h"

namespace {

namespace fs = std::filesystem;
using engine::ScriptAction;
using engine::ScriptEvent;
using game::EntityType;

// Script() also writes this step into the header, so the headless play and the replay use the same
// one.
constexpr float kFrame = 0.05f;
constexpr double kMoney = 5e6;  // well above the purchases, should their prices change
constexpr int kCopperStock = 40;
constexpr int kFramesAfterTheLastGesture = 20;

// Corners 0 and 2 are opposite each other, so their mean is the middle: (100, 200) and (300, 260)
// give (200, 230).
engine::Vec2 Centre(const engine::SceneObject& object) {
    const auto corners = object.GetRectTransform()->GetWorldCorners();
    return (corners[0].xy() + corners[2].xy()) * 0.5f;
}

// Plays gestures on the headless game exactly as the windowed run replays them, and writes them down.
class Player {
  public:
    // Keeps references only; the engine and the scene must outlive the player.
    Player(engine::Engine& engine, const game::GameScene& game) : engine_(engine), game_(game) {}

    void Wait(float seconds) {
        const float until = now_ + seconds;
        while (now_ < until) {
            Frame({});
        }
    }
    void Shot(const std::string& name) { Line("screenshot " + name, "stage picture"); }
    // A tap on the middle of a button, which must be the topmost thing there.
    void Tap(engine::Button* button, const std::string& what) {
        Frame({});
        const engine::Vec2 point = Centre(button->GetSceneObject());
        const engine::SceneObject* hit = engine_.GetPointerRouter().HitTest(point);
        if (hit == nullptr || !hit->IsDescendantOf(button->GetSceneObject())) {
            Fail(what + " is covered by " + (hit != nullptr ? hit->GetName() : "nothing"));
        }
        ScriptAction action;
        action.kind = ScriptAction::Kind::Tap;
        action.from = action.to = point;
        Play(action, "tap " + Number(point.x) + " " + Number(point.y), what);
    }
    // A tip on the map has lifted the node it points at: a tap where it stands buys it.
    void BuyPointedAt(EntityType type, const std::string& what) {
        engine::Button* node = game_.map.nodes.at(type);
        if (node->GetSceneObject().GetParent() != game_.tutorial.fader) {
            Fail("no tip points at " + what);
        }
        Tap(node, "buy " + what);
        if (!game_.storage->GetEntity(type)->IsOpen()) {
            Fail(what + " was not bought");
        }
    }
    void Fail(const std::string& why) {
        std::fprintf(stderr, "at %.2f s: %s\n", now_, why.c_str());
        std::exit(1);
    }
    std::string Script() const {
        return "# frames " + std::to_string(frames_ + kFramesAfterTheLastGesture) + " fixed-dt " +
               Number(kFrame) +
               "\n# A new game from tutorial_all_stages.dat through every tip of the tutorial; written by\n"
               "# tutorial_all_stages_maker, which plays it headless first. Design units, y up.\n\n" +
               lines_.str();
    }

  private:
    static std::string Number(float value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", value);
        return text;
    }
    // Written a little before the frame it is meant for, which the replay takes as the first at or after it.
    void Line(const std::string& gesture, const std::string& what) {
        char time[32];
        std::snprintf(time, sizeof time, "%.3f", now_ - kFrame / 10);
        lines_ << time << "  " << gesture << "  # " << what << "\n";
    }
    void Play(const ScriptAction& action, const std::string& gesture, const std::string& what) {
        Line(gesture, what);
        ScriptAction timed = action;
        timed.time = now_ - kFrame / 10;
        engine::InputReplay replay({timed});
        while (!replay.Finished()) {
            Frame(replay.Advance(now_));
        }
    }
    void Frame(const std::vector<ScriptEvent>& events) {
        engine::PointerRouter& router = engine_.GetPointerRouter();
        for (const ScriptEvent& event : events) {
            if (event.kind == ScriptEvent::Kind::MouseDown) {
                router.Down(0, event.position);
            } else if (event.kind == ScriptEvent::Kind::MouseMove) {
                router.Move(0, event.position);
            } else if (event.kind == ScriptEvent::Kind::MouseUp) {
                router.Up(0, event.position);
            }
        }
        engine_.Step(kFrame);
        now_ += kFrame;
        ++frames_;
    }

    engine::Engine& engine_;
    const game::GameScene& game_;
    std::ostringstream lines_;
    float now_ = 0;
    int frames_ = 0;
};

// Builds a new game in its own engine, changes the money and the Copper stock, and saves it. The
// engine is gone when this returns, before main() copies the file.
void WriteSave(const fs::path& folder, const game::GameContent& content) {
    engine::Engine engine({.dataFolder = folder});
    const game::GameScene scene = game::BuildGameScene(engine, content);
    game::Storage& store = *scene.storage;
    store.money = kMoney;
    store.GetEntity(EntityType::Copper)->SetCurrentCount(kCopperStock);
    // Clears the time of leaving, so that a start from this save credits no time away.
    store.GetUserData().dateTimeOfPause = {};
    store.SaveStorageEntities();
}

void PlayAllStages(Player& player, const game::GameScene& game) {
    const auto& tabs = game.tabs.buttons;
    const auto& watched = game.watched;
    player.Wait(3);  // the splash has gone; the opening tip is up
    player.Shot("stage_0");
    player.Tap(watched[0], "upgrade Copper: \"click to increase mining speed\"");
    player.Tap(watched[1], "the Market tab: \"click to see the amount of resources mined\"");
    player.Wait(4.5f);  // that tip hides itself
    player.Tap(watched[2], "Copper's row");
    player.Shot("stage_1");
    player.Tap(watched[4], "sell: \"... then click the Sell button to sell the ore\"");
    player.Tap(watched[5], "the Ores tab: \"now you can go back ...\"");
    player.Shot("stage_2");
    player.Tap(watched[6], "open Iron: \"discover more valuable ore to earn more money\"");

    player.Tap(game.ores.rows.at(EntityType::Carbon).open, "open Carbon");
    player.Tap(tabs[game::kMarketTab], "the Market tab");
    player.Tap(game.market.rows.at(EntityType::Copper), "Copper's row");
    player.Tap(watched[4], "sell, with Steel affordable");
    player.Tap(watched[7], "the Map tab: \"discover new technologies\"");
    player.Shot("stage_3");
    player.Tap(watched[8], "buy Steel: \"click the button to buy Steel smelting technology\"");
    player.Tap(watched[9], "the Alloys tab: \"go to the Alloys Section\"");
    player.Tap(watched[10], "the first furnace: \"open the list of available alloys\"");
    player.Tap(watched[11], "Steel: \"select an item to proceed to Steel smelting\"");
    player.Wait(3.5f);  // the closing tip hides itself

    // From here the map points at each purchase: the Map tab with the money for it lifts its node.
    const auto buyPointedAt = [&](EntityType type, const std::string& what) {
        player.Tap(tabs[game::kMapTab], "the Map tab");
        player.Wait(0.2f);
        player.BuyPointedAt(type, what);
    };
    buyPointedAt(EntityType::FirstLawThermodynamics,
                 "First Law of Thermodynamics: \"the Steam Engine needs this technology: buy it\"");
    player.Tap(game.boosters.infoOk, "\"Great\" on \"New technology!\"");
    buyPointedAt(EntityType::SteamEngine, "the Steam Engine: \"buy the Steam Engine, the first part\"");
    player.Tap(watched[16], "the Parts tab: \"go to the Components section\"");
    player.Tap(watched[18], "the first workshop: \"click to open the list of available components\"");
    player.Shot("stage_4");
    player.Tap(watched[19], "the Steam Engine: \"select the Steam Engine item to proceed to manufacturing\"");

    buyPointedAt(EntityType::Metrology,
                 "Metrology: \"the Cutter and the Gear need this technology: buy it\"");
    player.Tap(game.boosters.infoOk, "\"Great\" on \"New technology!\"");
    buyPointedAt(EntityType::Cutter, "the Cutter: \"the Machine is made of the Cutter: buy it\"");
    buyPointedAt(EntityType::Gear, "the Gear: \"the Machine is made of the Gear too: buy it\"");
    buyPointedAt(EntityType::StanokI, "the Machine: \"buy the Machine, the first product\"");
    player.Tap(watched[13], "the Products tab: \"go to the Products section\"");
    player.Tap(watched[14], "the first assembly line: \"click to open the list of available products\"");
    player.Shot("stage_5");
    player.Tap(watched[15], "the Machine: \"click on an item to proceed to the production of the Machine\"");
    player.Wait(3.5f);  // "that was the last tip" hides itself
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: tutorial_all_stages_maker DIR\n", stderr);
        return 2;
    }
    const game::GameContentLoad load = game::LoadGameContent(game::ShippedAssetDir());
    if (!load.IsUsable()) {
        std::fputs(game::DescribeFindings(load.findings).c_str(), stderr);
        return 1;
    }
    const fs::path out = argv[1];
    // The process id keeps runs going on at the same time out of each other's folders.
    const fs::path saveFolder =
        fs::temp_directory_path() / ("tutorial_all_stages_" + std::to_string(getpid()));
    const fs::path playFolder = saveFolder / "play";
    // Creates saveFolder too, as the parent, which WriteSave() needs.
    fs::create_directories(playFolder);
    WriteSave(saveFolder, load.content);
    // DIR must already exist, because copy_file creates no directories and throws on failure. The
    // save is copied out before any play, so it stays the untouched starting point.
    fs::copy_file(saveFolder / "UserData.dat", out / "tutorial_all_stages.dat",
                  fs::copy_options::overwrite_existing);
    // The game is played on a second copy, so whatever it saves on the way stays in playFolder.
    fs::copy_file(saveFolder / "UserData.dat", playFolder / "UserData.dat");

    std::string script;
    {
        // The inner block destroys the engine before its data folder is removed below; the script
        // text is declared outside so that it survives.
        engine::Engine engine({.dataFolder = playFolder});
        const game::GameScene game = game::BuildGameScene(engine, load.content);
        Player player(engine, game);
        PlayAllStages(player, game);
        const game::UserData& record = game.storage->GetUserData();
        // Landing each tap does not prove that the tutorial moved on, so all six stage flags must
        // be set before the script is written.
        if (!(record.learnStage0Finished && record.learnStage1Finished && record.learnStage2Finished &&
              record.learnStage3Finished && record.learnStage4Finished && record.learnStage5Finished)) {
            player.Fail("the tutorial is not finished");
        }
        script = player.Script();
    }
    fs::remove_all(saveFolder);
    // The temporary stream is closed at the end of this statement, so the script is flushed before
    // the message is printed.
    std::ofstream(out / "tutorial_all_stages.txt") << script;
    std::printf("%s and its save are in %s\n", "tutorial_all_stages.txt", out.c_str());
    return 0;
}
