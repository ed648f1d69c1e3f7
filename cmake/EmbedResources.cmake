# Writes a C++ source that registers the compiled .res image as the program's resources.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT} "// Generated from keyconfig.res; do not edit.\n"
    "#include <cstddef>\n"
    "#include \"platform/kernel/module_resources.h\"\n"
    "namespace {\n"
    "alignas(4) const unsigned char resourceImage[${size}] = {\n${bytes}\n};\n"
    "const bool registered = platform::RegisterProgramResources(resourceImage, sizeof resourceImage);\n"
    "} // namespace\n")
