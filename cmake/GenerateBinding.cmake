# cmake -DTOLUA=... -DNAME=... -DPACKAGE=... -DOUTPUT=... -P GenerateBinding.cmake
# Runs tolua++ on one .pkg file, and points its wrappers at the checked operations of engine/script/Binding.h.

execute_process(COMMAND ${TOLUA} -n ${NAME} ${PACKAGE} OUTPUT_VARIABLE code ERROR_VARIABLE errors RESULT_VARIABLE status)
if(status OR NOT code MATCHES "luaopen_${NAME}")
  message(FATAL_ERROR "${PACKAGE}: ${errors}${code}")
endif()

# The time stamp would defeat the compiler cache.
string(REGEX REPLACE "\\*\\* Generated automatically[^\n]*\n" "" code "${code}")

string(REPLACE "#include \"tolua++.h\"" [[
#include "engine/script/Binding.h"
#undef Mtolua_new
#undef Mtolua_delete
#define Mtolua_new(construction) engine::script::adopt(new construction)
#define Mtolua_delete(object) engine::script::destroy(tolua_S, object)
using namespace engine;
]] code "${code}")
string(REPLACE "tolua_pushcppstring(tolua_S,(const char*)" "script::pushBytes(tolua_S," code "${code}")
string(REPLACE "tolua_tocppstring(" "script::toBytes(" code "${code}")
string(REPLACE "tolua_pushusertype(" "script::pushObject(" code "${code}")
# The value of an assignment keeps the library's test, which lets nil clear a pointer.
string(REGEX REPLACE "tolua_isusertype(\\([^\n]*\\)+( \\|\\|\n|\n *\\)))" "script::isObject\\1" code "${code}")
# The library lets only a table through to a character array, and would then copy from a null text.
string(REGEX REPLACE "strncpy\\([^\n]*" "luaL_error(tolua_S,\"invalid type in variable assignment.\");" code "${code}")
# A store's map may be pointed into; see ScriptContainers.h.
string(REGEX REPLACE "(self->[A-Za-z_]+) = (\\*\\(\\(std::map[^\n]*)" "replaceRecords(\\1,\\2)" code "${code}")

file(WRITE ${OUTPUT} "${code}")
