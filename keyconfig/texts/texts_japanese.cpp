// The component's texts in Japanese, as Shift-JIS bytes.
#include "keyconfig/texts/component_texts.h"

ComponentTextTable JAPANESE_TEXTS = {
    "設定１",
    "設定２",
    "設定３",
    "設定４",
    "設定５",
    "設定６",
    "設定７",
    "設定８",
    "設定９",
    "セーブファイルの読み込みに失敗しました。",
    "予期しないファイル形式です。",
    "ファイルの保存に失敗しました。",
    "かな",
    "変換",
    "無変換",
    "半角/全角",
};
