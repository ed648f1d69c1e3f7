// The rebinding screen's texts in Japanese and English.
#include "keyconfig/rebind_texts.h"

namespace {

const char* const JAPANESE[REBIND_TEXT_COUNT] = {
    "上",
    "下",
    "左",
    "右",
    "ボタン１",
    "ボタン２",
    "ボタン３",
    "ボタン４",
    "config.savを読み込みました。",
    "config.savがないので、初期設定を使います。",
    "予期しないファイル形式です。初期設定を使います。",
    "セーブファイルの読み込みに失敗しました。初期設定を使います。",
    "読み込み先がありません。",
    "config.savに保存しました。",
    "config.savのフォルダに書き込めません。前の設定はそのままです。",
    "config.savを書き終えられませんでした（ディスクがいっぱいです）。前の設定はそのままです。",
    "config.savを置き換えられません（読み取り専用か使用中です）。前の設定はそのままです。",
    "保存するものがありません。",
    "警告：%1が設定%2に二度割り当てられています",
    "警告：%1はプレイヤー%3の%2とプレイヤー%5の%4です",
    "警告：プレイヤー%1とプレイヤー%2が設定%3を共有しています",
};

[[maybe_unused]] const char* const ENGLISH[REBIND_TEXT_COUNT] = {
    "Up",
    "Down",
    "Left",
    "Right",
    "Button 1",
    "Button 2",
    "Button 3",
    "Button 4",
    "config.sav loaded.",
    "No config.sav: the default bindings apply.",
    "Unexpected file format. The default bindings apply.",
    "The save file could not be read. The default bindings apply.",
    "Nothing to load into.",
    "Saved to config.sav.",
    "The folder of config.sav cannot be written. The old settings are kept.",
    "config.sav could not be written whole (the disk is full). The old settings are kept.",
    "config.sav could not be replaced (it is read-only or in use). The old settings are kept.",
    "Nothing to save.",
    "Warning: %1 is bound twice in setting %2",
    "Warning: %1 is %2 of player %3 and %4 of player %5",
    "Warning: players %1 and %2 share setting %3",
};

} // namespace

const char* RebindText(RebindTextId id) {
    if (id < 0 || id >= REBIND_TEXT_COUNT)
        return "";
    return JAPANESE[id];
}
