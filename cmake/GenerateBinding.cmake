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
string(REPLACE "tolua_isusertype(" "script::isObject(" code "${code}")
# A method reports a null `self` in words of its own.
string(REGEX REPLACE "(/\\* method: [^!]*!)script::isObject\\(tolua_S,1," "\\1tolua_isusertype(tolua_S,1," code "${code}")
# Nil may clear a pointer variable.
string(REPLACE "if (!script::isObject(tolua_S,2," "if (!lua_isnil(tolua_S,2) && !script::isObject(tolua_S,2," code "${code}")
# The library does not look at what is written into an array, of values or of pointers.
set(element "\\(\\(([A-Za-z_:]+)\\*\\) +tolua_tousertype\\(tolua_S,3,0\\)\\)")
string(REGEX REPLACE "\\] = \\*${element}" "] = *(\\1*)script::toElement(tolua_S,\"\\1\",false)" code "${code}")
string(REGEX REPLACE "\\] = ${element}" "] = (\\1*)script::toElement(tolua_S,\"\\1\",true)" code "${code}")
# The library lets only a table through to a character array, and would then copy from a null text.
string(REGEX REPLACE "strncpy\\([^;]*;" "luaL_error(tolua_S,\"invalid type in variable assignment.\");" code "${code}")
# A store's map may be pointed into; see ScriptContainers.h.
string(REGEX REPLACE "(self->[A-Za-z_]+) = (\\*\\(\\(std::map[^\n]*)" "replaceRecords(\\1,\\2)" code "${code}")

file(WRITE ${OUTPUT} "${code}")
