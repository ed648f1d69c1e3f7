// The compiled IDD_KEYCONFIG template, read back through the module's resources.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "res/resource.h"

namespace {

// A class or text field of a template: an ordinal (0xFFFF, n) or a UTF-16 string.
struct Field {
    int ordinal = -1;
    std::u16string text;
};

struct Control {
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;
    WORD id;
    Field windowClass;
    Field text;
};

struct Template {
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;
    Field menu, windowClass;
    std::u16string caption;
    WORD pointSize;
    std::u16string font;
    std::vector<Control> controls;
};

class Reader {
public:
    Reader(const unsigned char* data, DWORD size) : data_(data), size_(size) {}
    WORD Word() {
        WORD w = 0;
        if (pos_ + 2 <= size_)
            w = WORD(data_[pos_] | (data_[pos_ + 1] << 8));
        pos_ += 2;
        return w;
    }
    DWORD Dword() {
        DWORD low = Word();
        return low | (DWORD(Word()) << 16);
    }
    std::u16string String() {
        std::u16string s;
        for (WORD c = Word(); c != 0 && pos_ <= size_; c = Word())
            s += char16_t(c);
        return s;
    }
    Field FieldValue() {
        Field f;
        if (pos_ + 2 <= size_ && data_[pos_] == 0xFF && data_[pos_ + 1] == 0xFF) {
            Word();
            f.ordinal = Word();
        } else {
            f.text = String();
        }
        return f;
    }
    void AlignDword() { pos_ = (pos_ + 3) & ~DWORD(3); }
    void Skip(DWORD n) { pos_ += n; }
    bool Overran() const { return pos_ > size_; }

private:
    const unsigned char* data_;
    DWORD size_;
    DWORD pos_ = 0;
};

Template ReadTemplate(int id) {
    HMODULE module = GetModuleHandleA(nullptr);
    HRSRC info = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(5));
    EXPECT_NE(info, nullptr);
    Template t{};
    if (info == nullptr)
        return t;
    auto* data = static_cast<const unsigned char*>(LockResource(LoadResource(module, info)));
    Reader r(data, SizeofResource(module, info));
    t.style = r.Dword();
    t.exStyle = r.Dword();
    WORD count = r.Word();
    t.x = short(r.Word());
    t.y = short(r.Word());
    t.cx = short(r.Word());
    t.cy = short(r.Word());
    t.menu = r.FieldValue();
    t.windowClass = r.FieldValue();
    t.caption = r.String();
    if (t.style & DS_SETFONT) {
        t.pointSize = r.Word();
        t.font = r.String();
    }
    for (WORD i = 0; i < count; ++i) {
        r.AlignDword();
        Control c{};
        c.style = r.Dword();
        c.exStyle = r.Dword();
        c.x = short(r.Word());
        c.y = short(r.Word());
        c.cx = short(r.Word());
        c.cy = short(r.Word());
        c.id = r.Word();
        c.windowClass = r.FieldValue();
        c.text = r.FieldValue();
        r.Skip(r.Word()); // creation data
        t.controls.push_back(c);
    }
    EXPECT_FALSE(r.Overran());
    return t;
}

const int kButton = 0x80, kEdit = 0x81, kStatic = 0x82, kComboBox = 0x85, kNamed = -1;

struct ExpectedControl {
    WORD id;
    int classOrdinal; // kNamed: SysTabControl32
    const char16_t* text;
    short x, y, cx, cy;
    DWORD style; // besides WS_CHILD | WS_VISIBLE
};

const DWORD kEditStyle = WS_BORDER | WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL;
const DWORD kComboStyle =
    WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_SORT | CBS_NOINTEGRALHEIGHT;
const DWORD kArrowStyle = WS_GROUP | SS_CENTER | SS_CENTERIMAGE;
const DWORD kPlayerStyle = WS_GROUP | SS_LEFT | SS_CENTERIMAGE;

const ExpectedControl kExpected[] = {
    {1018, kButton, u"OK", 150, 100, 35, 14, WS_TABSTOP | BS_DEFPUSHBUTTON},
    {1019, kButton, u"ｷｬﾝｾﾙ", 185, 100, 35, 14, WS_TABSTOP | BS_PUSHBUTTON},
    {1017, kNamed, u"Tab1", 0, 0, 145, 115, WS_TABSTOP},
    {1009, kEdit, u"", 21, 25, 40, 14, kEditStyle},
    {1010, kEdit, u"", 21, 45, 40, 14, kEditStyle},
    {1011, kEdit, u"", 21, 65, 40, 14, kEditStyle},
    {1012, kEdit, u"", 21, 85, 40, 14, kEditStyle},
    {1013, kEdit, u"", 95, 25, 40, 14, kEditStyle},
    {1014, kEdit, u"", 95, 45, 40, 14, kEditStyle},
    {1015, kEdit, u"", 95, 65, 40, 14, kEditStyle},
    {1016, kEdit, u"", 95, 85, 40, 14, kEditStyle},
    {1002, kComboBox, u"", 190, 5, 40, 110, kComboStyle},
    {1003, kComboBox, u"", 190, 22, 40, 110, kComboStyle},
    {1004, kComboBox, u"", 190, 39, 40, 110, kComboStyle},
    {1005, kComboBox, u"", 190, 56, 40, 110, kComboStyle},
    {1006, kComboBox, u"", 190, 73, 40, 110, kComboStyle},
    {1020, kButton, u"初期化", 150, 85, 35, 14, WS_TABSTOP | BS_PUSHBUTTON},
    {65535, kStatic, u"↑", 10, 25, 8, 14, kArrowStyle},
    {65535, kStatic, u"↓", 10, 45, 8, 14, kArrowStyle},
    {65535, kStatic, u"←", 10, 65, 8, 14, kArrowStyle},
    {65535, kStatic, u"→", 10, 85, 8, 14, kArrowStyle},
    {65535, kStatic, u"ボタン１", 66, 25, 29, 14, kArrowStyle},
    {65535, kStatic, u"ボタン２", 66, 45, 29, 14, kArrowStyle},
    {65535, kStatic, u"ボタン３", 66, 65, 29, 14, kArrowStyle},
    {65535, kStatic, u"ボタン４", 66, 85, 29, 14, kArrowStyle},
    {65535, kStatic, u"プレイヤー1", 150, 5, 36, 12, kPlayerStyle},
    {65535, kStatic, u"プレイヤー2", 150, 22, 36, 12, kPlayerStyle},
    {65535, kStatic, u"プレイヤー3", 150, 39, 36, 12, kPlayerStyle},
    {65535, kStatic, u"プレイヤー4", 150, 56, 36, 12, kPlayerStyle},
    {65535, kStatic, u"プレイヤー5", 150, 73, 36, 12, kPlayerStyle},
};

bool IsTabControlClass(const Field& f) {
    std::u16string upper;
    for (char16_t c : f.text)
        upper += (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
    return f.ordinal == -1 && upper == u"SYSTABCONTROL32";
}

TEST(KeyConfigTemplate, DialogHeader) {
    Template t = ReadTemplate(IDD_KEYCONFIG);
    EXPECT_EQ(t.style, DWORD(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT));
    EXPECT_EQ(t.exStyle, 0u);
    EXPECT_EQ(t.x, 0);
    EXPECT_EQ(t.y, 0);
    EXPECT_EQ(t.cx, 239);
    EXPECT_EQ(t.cy, 119);
    EXPECT_TRUE(t.menu.ordinal == -1 && t.menu.text.empty());
    EXPECT_TRUE(t.windowClass.ordinal == -1 && t.windowClass.text.empty());
    EXPECT_TRUE(t.caption == u"VQ キーコンフィグ");
    EXPECT_EQ(t.pointSize, 9);
    EXPECT_TRUE(t.font == u"ＭＳ Ｐゴシック");
}

TEST(KeyConfigTemplate, ThirtyControlsInOrder) {
    Template t = ReadTemplate(IDD_KEYCONFIG);
    ASSERT_EQ(t.controls.size(), sizeof kExpected / sizeof kExpected[0]);
    for (size_t i = 0; i < t.controls.size(); ++i) {
        SCOPED_TRACE("control #" + std::to_string(i + 1));
        const Control& c = t.controls[i];
        const ExpectedControl& e = kExpected[i];
        EXPECT_EQ(c.id, e.id);
        if (e.classOrdinal == kNamed)
            EXPECT_TRUE(IsTabControlClass(c.windowClass));
        else
            EXPECT_EQ(c.windowClass.ordinal, e.classOrdinal);
        EXPECT_EQ(c.text.ordinal, -1);
        EXPECT_TRUE(c.text.text == e.text);
        EXPECT_EQ(c.x, e.x);
        EXPECT_EQ(c.y, e.y);
        EXPECT_EQ(c.cx, e.cx);
        EXPECT_EQ(c.cy, e.cy);
        EXPECT_EQ(c.style, DWORD(WS_CHILD | WS_VISIBLE | e.style));
        EXPECT_EQ(c.exStyle, 0u);
    }
}

// The English dialog: the same controls in the same order, with the same ids, classes and
// styles (so the same tab stops and behaviour), its own texts, sizes and font.
TEST(KeyConfigTemplate, TheEnglishDialogHasTheSameControlsInTheSameOrder) {
    Template japanese = ReadTemplate(IDD_KEYCONFIG);
    Template english = ReadTemplate(IDD_KEYCONFIG_ENGLISH);
    EXPECT_EQ(english.style, japanese.style);
    EXPECT_EQ(english.exStyle, 0u);
    EXPECT_TRUE(english.caption == u"VQ Key Config");
    EXPECT_EQ(english.pointSize, 8);
    EXPECT_TRUE(english.font == u"MS Shell Dlg");
    ASSERT_EQ(english.controls.size(), japanese.controls.size());
    for (size_t i = 0; i < english.controls.size(); ++i) {
        SCOPED_TRACE("control #" + std::to_string(i + 1));
        const Control& e = english.controls[i];
        const Control& j = japanese.controls[i];
        EXPECT_EQ(e.id, j.id);
        EXPECT_EQ(e.style, j.style);
        EXPECT_EQ(e.exStyle, j.exStyle);
        EXPECT_EQ(e.windowClass.ordinal, j.windowClass.ordinal);
        EXPECT_TRUE(e.windowClass.text == j.windowClass.text);
        EXPECT_GE(e.cx, j.cx) << "no narrower than the Japanese one";
    }
}

TEST(KeyConfigTemplate, LaunchOptionsDialogAndIconArePresent) {
    Template launch = ReadTemplate(IDD_LAUNCH_OPTIONS);
    EXPECT_TRUE(launch.caption == u"起動オプション");
    ASSERT_EQ(launch.controls.size(), 4u);
    EXPECT_TRUE(launch.controls[0].text.text == u"フルスクリーンで起動");
    EXPECT_TRUE(launch.controls[1].text.text == u"垂直帰線同期を取る");
    EXPECT_TRUE(launch.controls[2].text.text == u"起動");
    EXPECT_TRUE(launch.controls[3].text.text == u"終了");

    HMODULE module = GetModuleHandleA(nullptr);
    HRSRC group = FindResourceA(module, MAKEINTRESOURCEA(IDI_APP), MAKEINTRESOURCEA(14));
    ASSERT_NE(group, nullptr);
    auto* dir = static_cast<const unsigned char*>(LockResource(LoadResource(module, group)));
    ASSERT_EQ(SizeofResource(module, group), 6u + 14u); // one image
    EXPECT_EQ(dir[4] | (dir[5] << 8), 1);               // image count
    EXPECT_EQ(dir[6], 32);                              // width
    EXPECT_EQ(dir[7], 32);                              // height
    EXPECT_EQ(dir[12] | (dir[13] << 8), 8);             // bits per pixel
}

} // namespace
