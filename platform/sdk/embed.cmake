# Turns a data file into a C++ source holding it as one string constant.
# Usage: cmake -DINPUT=file -DOUTPUT=file.cpp -DSYMBOL=name -P embed.cmake
file(READ "${INPUT}" content HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," content "${content}")
file(WRITE "${OUTPUT}" "// Generated from ${INPUT}; do not edit.\nnamespace dravik {\nstatic const char kData[] = {${content} 0};\nextern const char* const ${SYMBOL} = kData;\n}\n")
