#pragma once
// The talent tree: one chain of 240 nodes (game tables "TalentTree" and "Talent") learned in
// order, each once the player level is high enough and the coins suffice. The nodes are read
// once into a cache; the only saved state is the index of the last node learned
// (DataManager::getUnlockTalentIdx).

#include <map>
#include <vector>

#include "base/TalentData.h"
#include "engine/Ref.h"

class TalentManager : public engine::Ref {
public:
    static constexpr int kNodeCount = 240;

    // Created, and its cache filled, on the first call; never freed.
    static TalentManager* getInstance();

    // Reads nodes 1 to 240 into the cache.
    void init();
    // The node from the database; a default record when there is no row.
    TalentData getTalentDataByIdxFromDB(int idx);
    // The cached node; a default record for an index outside the cache.
    TalentData getTalentDataFromIdx(int idx) const;
    // The next node can be learned now: player level and coins both reach its price. False
    // after the last node, without a query.
    bool isTalentCanUnlock();
    // The node is the next one and the player level and coins reach its price.
    bool isTalentCanUnlock(const TalentData& talent) const;
    // The bonus of one kind summed over the nodes learned; 0 when none of them has it.
    int getUsrTalentValueFromDB(TalentType type);

private:
    TalentManager() = default;
    std::vector<TalentData> readNode(int idx);

    std::map<int, TalentData> _talents;
};
