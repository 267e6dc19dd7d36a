/*
 * Plays a whole game without a window and turns it into a BalanceRecord. RunBalance loops over one
 * moment at a time: it skips the time between visits, lets the GreedyPlayer buy, has the Recorder
 * note what opened and take samples, then steps the game by a frame. The Recorder writes straight
 * into the record RunBalance returns, so the record must outlive it. Times in the record are the
 * game's clock plus the time spent away, which the clock itself does not count.
 */
#include "simulation/balance_run.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/files/temporary_folder.h"
#include "engine/log.h"
#include "simulation/greedy_player.h"
#include "simulation/headless_game.h"

namespace game {

namespace {

constexpr float kDeliveryFrameSeconds = 0.001f;

// Notes what the game went through, looking after every frame.
class Recorder {
  public:
    Recorder(const GameContent& content, const Storage& storage, BalanceRecord& record)
        : catalogue_(content.catalogue), storage_(storage), record_(record) {
        // AllOpen compares the number of unlocks with this count, so it must be set before the
        // loop first asks whether the run is over.
        record_.entityCount = static_cast<int>(catalogue_.entities.size());
        opened_.assign(catalogue_.entities.size(), false);
        // Look and Sample read levels.back(), so the list must never be empty.
        record_.levels.push_back({0, 1, 0});
    }

    void Look(double now, const GreedyPlayer& player) {
        for (std::size_t i = 0; i < catalogue_.entities.size(); ++i) {
            const EntityTemplateData& entity = catalogue_.entities[i];
            // The flag lets an entity into the unlocks once. A second entry would make AllOpen
            // true too early and end the run.
            if (!opened_[i] && storage_.IsOpen(entity.entityType)) {
                opened_[i] = true;
                record_.unlocks.push_back(
                    {now, entity.entityType, entity.labelName, static_cast<double>(entity.openPrice)});
            }
            // A negative time means no upgrade has been seen yet; once it is set, the ores are no
            // longer looked up.
            if (record_.firstUpgradeSeconds < 0 && entity.kind == EntityKind::Ore) {
                const BaseEntity* ore = storage_.GetEntity(entity.entityType);
                if (ore != nullptr && ore->GetTimes() > 0) {
                    record_.firstUpgradeSeconds = now;
                }
            }
        }
        // A jump over several levels between two looks leaves one entry: from 2 to 4 only level 4
        // is noted.
        if (const int level = storage_.GetGameLevel(); level > record_.levels.back().level) {
            record_.levels.push_back({now, level, player.Income()});
        }
    }

    void Sample(double now, const GreedyPlayer& player) {
        const double money = storage_.GetMoney();
        // Wealth includes the money in hand, so taking it off leaves the value of the spare stock.
        // With 500 earned, a wealth of 300 and 120 in money, made is 500 + 300 - 120 = 680.
        record_.samples.push_back({.seconds = now,
                                   .money = money,
                                   .earnedByKind = player.EarnedByKind(),
                                   .made = player.Earned() + player.Wealth() - money,
                                   .income = player.Income(),
                                   .opened = static_cast<int>(record_.unlocks.size()),
                                   .level = record_.levels.back().level});
    }

  private:
    const Catalogue& catalogue_;
    const Storage& storage_;
    BalanceRecord& record_;
    std::vector<bool> opened_;
};

}  // namespace

double BalanceRecord::OpenedAt(EntityType type) const {
    for (const BalanceUnlock& unlock : unlocks) {
        if (unlock.type == type) {
            return unlock.seconds;
        }
    }
    return -1;
}

BalanceRecord RunBalance(const GameContent& content, const BalanceSettings& settings) {
    BalanceRecord record;
    // The game's data folder for the run, removed with the save in it afterwards.
    const engine::TemporaryFolder folder(std::filesystem::temp_directory_path(), "industry-balance-");
    if (folder.Path().empty()) {
        engine::Log::Error("balance run: no scratch folder could be made, the game saves in the working one");
    }
    {
        // The game lives in this inner block so that it is gone before the folder is removed,
        // while the record outlives both.
        const std::filesystem::path dataFolder = folder.Path().empty() ? "." : folder.Path();
        HeadlessGame running(content, {.dataFolder = dataFolder, .frameTime = settings.frameSeconds});
        const GameScene& game = running.GetScene();
        // The first frame starts every behaviour, the tutorial and the lists among them.
        running.Step();
        GreedyPlayer player(game, content);
        Recorder recorder(content, *game.storage, record);
        const engine::Clock& clock = running.GetEngine().GetScene().GetClock();
        // The game's clock stands still while it is in the background; the record counts that time too.
        double away = 0;
        const bool visits = settings.visitEverySeconds > settings.visitSeconds && settings.visitSeconds > 0;
        // Without visits the only visit ends with the run, so a wait is cut off at maxSeconds.
        double visitEnd = visits ? settings.visitSeconds : settings.maxSeconds;
        recorder.Look(clock.PreciseTime(), player);
        double nextSample = 0;
        for (;;) {
            double now = clock.PreciseTime() + away;
            if (visits && now >= visitEnd) {
                // The next visit is counted from the planned end of this one, so a late frame does
                // not shift the schedule. With visits of 300 s every 3600 s, a visit that ends at
                // 300.2 is still followed by one at 3600, which lasts to 3900.
                const double next = visitEnd - settings.visitSeconds + settings.visitEverySeconds;
                running.GoAway(next - now);
                away += next - now;
                now = next;
                visitEnd = next + settings.visitSeconds;
            }
            // Only what the player buys opens things and changes the level.
            if (const int purchases = player.Step(); purchases > 0) {
                record.purchases += purchases;
                recorder.Look(now, player);
            }
            const bool over = record.AllOpen() || now >= settings.maxSeconds;
            if (now >= nextSample || over) {
                recorder.Sample(now, player);
                // A long absence yields one sample, not a row of equal ones: with a sample every
                // 60 s, a jump to 3600 moves nextSample straight to 3660.
                while (nextSample <= now) {
                    nextSample += settings.sampleSeconds;
                }
            }
            if (over) {
                record.seconds = now;
                break;
            }
            // A wait ends with the frame in which the next purchase is due to become affordable, or the
            // visit.
            const double wait = std::min(player.SecondsToNextPurchase(), visitEnd - now);
            // With the default settings a wait of 40 s takes a frame of 1 s, a wait of 0.6 s one
            // of 0.6 s, and a wait of 0.1 s the usual frame. An endless wait is bounded by the
            // visit's end.
            if (wait > settings.frameSeconds) {
                running.Step(static_cast<float>(std::min<double>(wait, settings.waitFrameSeconds)));
                running.Step(kDeliveryFrameSeconds);
                record.frames += 2;
            } else {
                running.Step();
                ++record.frames;
            }
        }
        record.refusals = player.Refusals();
    }
    return record;
}

}  // namespace game
