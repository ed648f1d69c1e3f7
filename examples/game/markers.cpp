// The play field's markers.
#include "markers.h"

namespace {

const int kStep = 2;     // pixels per frame
const int kHalfSize = 8; // a marker is 17 x 17
const COLORREF kColours[PLAYER_COUNT] = {RGB(220, 40, 40), RGB(40, 120, 220), RGB(40, 170, 60),
                                         RGB(200, 140, 0), RGB(150, 60, 190)};
const COLORREF kButtonColour = RGB(250, 230, 40);

int Clamp(int value, int low, int high) {
    return value < low ? low : value > high ? high : value;
}

} // namespace

void PlaceMarkers(MarkerField* pField) {
    for (int p = 0; p < PLAYER_COUNT; ++p) {
        pField->marker[p].x = FIELD_WIDTH * (p + 1) / (PLAYER_COUNT + 1);
        pField->marker[p].y = FIELD_HEIGHT / 2;
        pField->marker[p].bButton = false;
    }
}

bool StepMarkers(MarkerField* pField, const CPlayerInput& input) {
    bool bChanged = false;
    for (int p = 0; p < PLAYER_COUNT; ++p) {
        Marker& marker = pField->marker[p];
        Marker before = marker;
        int dx = (input.IsHeld(p, KEYSLOT_RIGHT) ? kStep : 0) -
                 (input.IsHeld(p, KEYSLOT_LEFT) ? kStep : 0);
        int dy =
            (input.IsHeld(p, KEYSLOT_DOWN) ? kStep : 0) - (input.IsHeld(p, KEYSLOT_UP) ? kStep : 0);
        marker.x = Clamp(marker.x + dx, kHalfSize, FIELD_WIDTH - 1 - kHalfSize);
        marker.y = Clamp(marker.y + dy, kHalfSize, FIELD_HEIGHT - 1 - kHalfSize);
        marker.bButton = input.IsHeld(p, KEYSLOT_BUTTON1);
        bChanged = bChanged || marker.x != before.x || marker.y != before.y ||
                   marker.bButton != before.bButton;
    }
    return bChanged;
}

void PaintMarkers(HDC hDC, const MarkerField& field) {
    FillRect(hDC, &FIELD_RECT, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    for (int p = 0; p < PLAYER_COUNT; ++p) {
        const Marker& marker = field.marker[p];
        RECT box = {FIELD_LEFT + marker.x - kHalfSize, FIELD_TOP + marker.y - kHalfSize,
                    FIELD_LEFT + marker.x + kHalfSize + 1, FIELD_TOP + marker.y + kHalfSize + 1};
        HBRUSH hBrush = CreateSolidBrush(marker.bButton ? kButtonColour : kColours[p]);
        FillRect(hDC, &box, hBrush);
        DeleteObject(hBrush);
        char digit = static_cast<char>('1' + p);
        SetBkMode(hDC, TRANSPARENT);
        TextOutA(hDC, box.left + 4, box.top + 1, &digit, 1);
    }
}
