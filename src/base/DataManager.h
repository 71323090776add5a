#pragma once
// The player's saved progress. Every value lives under a fixed key of the engine's settings
// store and is read from and written to the store directly; every write is flushed at once,
// so a value is saved the moment it changes. Missing keys read as their defaults.
//
// Planes are numbered 0 to 4 (PLANETYPE); per-plane operations on other numbers log and give
// the default. Design counts exist per WeaponType 1 to 5.

#include <functional>
#include <string>
#include <vector>

enum class WeaponType : int;

class DataManager {
public:
    // Created and initialised (first-run data included) on the first call; never freed.
    static DataManager* getInstance();

    // Where coins granted by the saved progress itself (the first-run gift) are reported. The
    // analytics sit above this layer, so the launch installs the reporter before the first
    // getInstance; without one nothing is reported.
    using CoinGainReporter = std::function<void(int num, const std::string& source)>;
    static void setCoinGainReporter(CoinGainReporter reporter);

    // Points the JSON store at the game key and, for a new player, writes the first-run data.
    void init();
    void initUsrData();
    void resetUsrData();
    // Copies the older progress layout kept in the JSON store into the keys of this class.
    void updateUsrData();

    // --- currencies ----------------------------------------------------------------------
    int getCoinNum() const;
    void setCoinNum(int num);
    // Both raise "updateTalentNotice" after the write.
    void addCoinNum(int num);
    void reduceCoinNum(int num);
    int getGemNum() const;
    void setGemNum(int num);
    void addGemNum(int num);
    void reduceGemNum(int num);

    // --- energy --------------------------------------------------------------------------
    int getEnergyNum() const;
    void setEnergyNum(int num);
    // A spend that takes the energy from 100 or more to below 100 starts the refill timer;
    // the result is capped at 10000.
    void addEnergyNum(int num);
    int getEnergyStartTime() const;
    void setEnergyStartTime(int time);
    void startTiming();
    int getGiftEnergyNum() const;
    void setGiftEnergyNum(int num);
    int getGiftEnergyStartTime() const;
    void setGiftEnergyTiming(int time);
    void startGiftEnergyTiming();

    // --- level progress ------------------------------------------------------------------
    // At most the number of stage levels - 1.
    int getLevelPass() const;
    // The level pass in map levels (four stage levels each).
    int getLevelPass_g2() const;
    void setLevelPass(int level);
    void addLevelPass(int level);
    int getLevelPassNum(int level) const;
    void setLevelPassNum(int level, int num);
    // Adds one pass whatever the count.
    void addLevelPassNum(int level, int count);
    int getWaveStopId() const;
    void setWaveStopId(int id);
    int getLevelToPlay() const;
    void setLevelToPlay(int level);

    // --- planes and equipment ------------------------------------------------------------
    int getEquipPlane() const;
    void setEquipPlane(int plane);
    int getPlaneLevel(int plane) const;
    void setPlaneLevel(int plane, int level);
    void addPlaneLevel(int plane);
    bool getIsUnlockPlane(int plane) const;
    void setIsUnlockPlane(int plane, bool unlocked);
    // The next row id for a new owned item; each call hands out a new one. Both write the
    // counter and flush at once, even while a batch is open.
    int getUsrEquipIdMax();
    void setUsrEquipIdMax(int next);
    int getDesignNum(WeaponType type) const;
    void setDesignNum(WeaponType type, int num);
    void addDesignNum(WeaponType type, int num);
    // The weapon type with the fewest designs (ties to the lowest type), and the fewest among
    // the others (ties to the highest type).
    WeaponType getDesignMinId() const;
    WeaponType getDesignMinSecondId() const;

    // --- player --------------------------------------------------------------------------
    int getUsrLevel() const;
    void setUsrLevel(int level);
    // Raises "updateTalentNotice" after the write.
    void addUsrLevel(int num);
    int getUsrExp() const;
    void setUsrExp(int exp);
    void addUsrExp(int exp);
    int getUsrGroup() const;
    void setUsrGroup(int group);
    int getUnlockTalentIdx() const;
    void setUnlockTalentIdx(int idx);

    // --- switches, tutorials and unlock notices ------------------------------------------
    bool getIsOldPhone() const;
    void setIsOldPhone(bool value);
    bool getIsChoosePrivacy() const;
    void setIsChoosePrivacy(bool value);
    bool getDebugView() const;
    void setDebugView(bool value);
    bool getUsrVibrate() const;
    void setUsrVibrate(bool value);
    bool getUsrMusic() const;
    void setUsrMusic(bool value);
    bool getUsrEffect() const;
    void setUsrEffect(bool value);
    bool getUnlock3s1Tech() const;
    void setUnlock3s1Tech(bool value);
    bool getUsrTech_Shop() const;
    void setUsrTech_Shop(bool value);
    bool getUsrTech_Equip() const;
    void setUsrTech_Equip(bool value);
    bool getUsrTech_Talent() const;
    void setUsrTech_Talent(bool value);
    bool getUsrUnlock_Equip() const;
    void setUsrUnlock_Equip(bool value);
    bool getUsrUnlock_Shop() const;
    void setUsrUnlock_Shop(bool value);
    bool getUsrUnlock_Talent() const;
    void setUsrUnlock_Talent(bool value);
    bool getTalentUnlock() const;
    void setTalentUnlock(bool value);
    bool getIsShowMapNotice() const;
    void setIsShowMapNotice(bool value);

    // --- crates, shop and cooldowns ------------------------------------------------------
    int getBlueKeyNum() const;
    void setBlueKeyNum(int num);
    void addBlueKeyNum(int num);
    void reduceBlueKeyNum(int num);
    int getPurpleKeyNum() const;
    void setPurpleKeyNum(int num);
    void addPurpleKeyNum(int num);
    void reducePurpleKeyNum(int num);
    int getPurpleKeyOpenNum() const;
    void addPurpleKeyOpenNum();
    int getBlueOpenNum() const;
    void setBlueOpenNum(int num);
    void addBlueOpenNum(int num);
    int getBlueOpenGreateNum() const;
    void setBlueOpenGreateNum(int num);
    void addBlueOpenGreateNum(int num);
    int getPurpleOpenNum() const;
    void setPurpleOpenNum(int num);
    void addPurpleOpenNum(int num);
    int getPurpleOpenEpicNum() const;
    void setPurpleOpenEpicNum(int num);
    void addPurpleOpenEpicNum(int num);
    int getHugeOpenNum() const;
    void setHugeOpenNum(int num);
    void addHugeOpenNum(int num);
    int getEpicOpenNum() const;
    void addEpicOpenNum(int num);
    int getLast1OpenEquipId() const;
    void setLast1OpenEquipId(int id);
    int getLast2OpenEquipId() const;
    void setLast2OpenEquipId(int id);
    int getLast3OpenEquipId() const;
    void setLast3OpenEquipId(int id);
    int getLast4OpenEquipId() const;
    void setLast4OpenEquipId(int id);

    // Video cooldowns: the set operations start them now; done once more than the cooldown
    // (300 s, 22 h, 96 h) has passed, or when none ever ran.
    int getGemAdStartTime() const;
    void setGemAdStartTime();
    void resetGemAdStartTime();
    bool getIsGemAdDone() const;
    int getBlueLootStartTime() const;
    void setBlueLootAdStartTime();
    bool getIsBlueAdDone() const;
    int getPurpleLootStartTime() const;
    void setPurpleLootAdStartTime();
    bool getIsPurpleAdDone() const;

    int getShopDailyRefreshTime() const;
    void setShopDailyRefreshTime(int time);
    int getShopCoinFreeNum() const;
    void resetShopCoinFreeNum();
    void reduceShopCoinFreeNum();
    bool getShopGemFree() const;
    void setShopGemFree(bool value);

    // --- batches: several values, one flush ----------------------------------------------
    // One saved value as a batch holds it: its key and its value (a boolean as 0 or 1).
    struct SavedValue {
        std::string key;
        bool isBool = false;
        int value = 0;
    };
    using SavedValues = std::vector<SavedValue>;

    // While a batch is open every setter (and add, reduce, start...) keeps its value in the
    // batch instead of the store, every getter reads the batch first, nothing is flushed and
    // "updateTalentNotice" waits. commitBatch writes the values to the store with one flush
    // and then raises the notice that waited; its result is the flush's (the values are set in
    // the store either way). discardBatch forgets the values and the notice. A second begin
    // while one is open is logged and joins it; the row-id counter never goes into a batch.
    void beginBatch();
    bool isBatchOpen() const;
    // The batch's values in the order they were first written, one per key.
    const SavedValues& getBatchValues() const;
    bool commitBatch();
    void discardBatch();
    // Writes the values to the store with one flush (a batch saved elsewhere, written again).
    bool writeValues(const SavedValues& values);

private:
    static CoinGainReporter& coinGainReporter();
    DataManager() = default;
};
