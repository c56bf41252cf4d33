# Writes INPUT as a byte array named SYMBOL into the C++ source OUTPUT.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT} "// Generated from ${INPUT}; do not edit.\n#include <cstddef>\n\n")
file(APPEND ${OUTPUT} "extern const unsigned char ${SYMBOL}[] = {\n${bytes}\n};\n")
file(APPEND ${OUTPUT} "extern const std::size_t ${SYMBOL}Size = ${size};\n")
