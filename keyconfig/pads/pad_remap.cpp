// Matching remembered pads with present ones, in tiers, and moving the bindings after them.
#include "keyconfig/pads/pad_remap.h"

#include <cstring>

#include "keyconfig/pads/pad_identity_list.h"
#include "keyconfig/pads/pad_identity_text.h"

namespace {

constexpr int NO_MATCH = -1;

bool SameGuid(const GUID& a, const GUID& b) {
    return std::memcmp(&a, &b, sizeof(GUID)) == 0;
}

bool SameInstance(const PadIdentity& a, const PadIdentity& b) {
    return SameGuid(a.instanceGuid, b.instanceGuid);
}

bool SameProduct(const PadIdentity& a, const PadIdentity& b) {
    return SameGuid(a.productGuid, b.productGuid);
}

// One model under one name: under Wine pads of one model tell themselves apart by their
// names only (a new instance GUID at every plugging-in, an order that follows the names).
bool SameProductAndNames(const PadIdentity& a, const PadIdentity& b) {
    return SameProduct(a, b) && SameName(a.szProductName, b.szProductName) &&
           SameName(a.szInstanceName, b.szInstanceName);
}

bool SameProductName(const PadIdentity& a, const PadIdentity& b) {
    return SameName(a.szProductName, b.szProductName);
}

// Which present pad each remembered pad is, by list position; NO_MATCH while none.
struct Matching {
    const PadIdentityList& remembered;
    const PadIdentityList& present;
    int presentOf[MAX_TRACKED_PADS];
    bool bTaken[MAX_TRACKED_PADS];

    // The place of entry i among the unmatched entries of `list` for which `same` holds
    // with it, counted among those before it.
    template <typename Same>
    static int PlaceAmong(const PadIdentityList& list, uint32_t i, const bool* bMatched,
                          Same same) {
        int place = 0;
        for (uint32_t j = 0; j < i; ++j)
            if (!bMatched[j] && same(list.entry[j].identity, list.entry[i].identity))
                ++place;
        return place;
    }

    // One tier: with bByPlace, the n-th unmatched remembered pad of a kind is the n-th
    // unmatched present pad of that kind, places counted before the tier matches any.
    template <typename Same> void MatchTier(Same same, bool bByPlace) {
        bool bRememberedMatched[MAX_TRACKED_PADS];
        bool bPresentMatched[MAX_TRACKED_PADS];
        for (uint32_t r = 0; r < remembered.count; ++r)
            bRememberedMatched[r] = presentOf[r] != NO_MATCH;
        for (uint32_t p = 0; p < present.count; ++p)
            bPresentMatched[p] = bTaken[p];
        for (uint32_t r = 0; r < remembered.count; ++r) {
            if (bRememberedMatched[r])
                continue;
            const PadIdentity& wanted = remembered.entry[r].identity;
            int place = bByPlace ? PlaceAmong(remembered, r, bRememberedMatched, same) : 0;
            for (uint32_t p = 0; p < present.count; ++p) {
                if (bTaken[p] || !same(present.entry[p].identity, wanted))
                    continue;
                if (bByPlace && PlaceAmong(present, p, bPresentMatched, same) != place)
                    continue;
                presentOf[r] = int(p);
                bTaken[p] = true;
                break;
            }
        }
    }
};

// Whether a binding of the table names `index` without the list naming it.
bool UsedOutsideList(const KeyAssignTable& table, const PadIdentityList& list, int16_t index) {
    if (ListNamesIndex(list, index))
        return false;
    for (const KeySetting& setting : table.setting)
        for (const KeyAssign& assign : setting.slot)
            if (assign.device == index)
                return true;
    return false;
}

} // namespace

void RemapTablePads(const PadIdentityList& remembered, const PadIdentityList& present,
                    KeyAssignTable* pTable, PadIdentityList* pTablePads) {
    Matching matching{remembered, present, {}, {}};
    for (int& p : matching.presentOf)
        p = NO_MATCH;
    matching.MatchTier(SameInstance, false);
    matching.MatchTier(SameProductAndNames, true);
    matching.MatchTier(SameProduct, true);
    matching.MatchTier(SameProductName, true);

    // Every index a remembered pad goes to: a present pad's, or a free one past them.
    int16_t newIndex[MAX_TRACKED_PADS];
    bool bAbsent[MAX_TRACKED_PADS];
    int16_t nextFree = int16_t(present.count);
    for (uint32_t r = 0; r < remembered.count; ++r) {
        bAbsent[r] = matching.presentOf[r] == NO_MATCH;
        if (!bAbsent[r]) {
            newIndex[r] = present.entry[matching.presentOf[r]].index;
            continue;
        }
        while (UsedOutsideList(*pTable, remembered, nextFree))
            ++nextFree;
        newIndex[r] = nextFree++;
    }

    for (KeySetting& setting : pTable->setting) {
        for (KeyAssign& assign : setting.slot) {
            for (uint32_t r = 0; r < remembered.count; ++r) {
                if (assign.device >= 0 && assign.device == remembered.entry[r].index) {
                    assign.device = newIndex[r];
                    break;
                }
            }
        }
    }

    // The present pads, then the absent ones by their new index (which ascends with r).
    PadIdentityList& tablePads = *pTablePads;
    if (&tablePads != &present) {
        for (uint32_t p = 0; p < present.count; ++p)
            tablePads.entry[p] = present.entry[p];
        tablePads.count = present.count;
    }
    for (uint32_t r = 0; r < remembered.count && tablePads.count < MAX_TRACKED_PADS; ++r)
        if (bAbsent[r])
            tablePads.entry[tablePads.count++] = {newIndex[r], remembered.entry[r].bXInput,
                                                  remembered.entry[r].identity};
}
