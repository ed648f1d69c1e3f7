// The warnings that loading and saving config.sav show, shared with the tools that apply the
// same rules.
#pragma once

constexpr char CONFIG_READ_FAILED_TEXT[] = "セーブファイルの読み込みに失敗しました。";
constexpr char CONFIG_FORMAT_TEXT[] = "予期しないファイル形式です。";
constexpr char CONFIG_SAVE_FAILED_TEXT[] = "ファイルの保存に失敗しました。";
