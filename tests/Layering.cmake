# Holds the includes of the tree to its layers, which docs/architecture.md explains. Run with -DROOT=<checkout> -P.

# rule(FILES ALLOWED [EXCEPT]): the quoted includes of the files that match the first pattern, and not the third, must match the
# second.
function(rule files_pattern allowed)
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/Classes/* ${ROOT}/engine/* ${ROOT}/desktop/* ${ROOT}/sandbox/server/* ${ROOT}/sandbox/packer/*)
  list(FILTER files INCLUDE REGEX "\\.(h|cpp)$")
  list(FILTER files INCLUDE REGEX "^(${files_pattern})")
  if(ARGC GREATER 2)
    list(FILTER files EXCLUDE REGEX "^(${ARGV2})")
  endif()
  if(NOT files)
    message(SEND_ERROR "no file matches ${files_pattern}")
  endif()
  foreach(file IN LISTS files)
    file(STRINGS ${ROOT}/${file} includes REGEX "^#include \"")
    list(FILTER includes EXCLUDE REGEX "\"(${allowed})")
    if(includes)
      message(SEND_ERROR "${file} may not ${includes}")
    endif()
  endforeach()
endfunction()

set(data "data/|Public/[^/]*\"|battle/|net/msg/|engine/core/")
file(GLOB client RELATIVE ${ROOT}/Classes ${ROOT}/Classes/*)
list(JOIN client "/|" client)

rule("Classes/net/msg/" "net/msg/")
rule("Classes/battle/" "battle/")
rule("engine/core/" "engine/core/")
rule("engine/" "engine/")
rule("Classes/data/|Classes/Public/[^/]*$" "${data}")
rule("Classes/" "${client}/|engine/|ScriptPackages\\.inc")

# The shared kit knows no feature: it opens them through `openFeature`, and reaches the hub through the openers too.
set(kit "shell/|net/|data/|Public/|engine/|ui/")
rule("Classes/ui/" "${kit}")

# The shared windows, which several features open: the pet picker, the pet's details, the growth result and the ranking
# pop-up. They are a layer of their own above the kit, and know no feature either.
rule("Classes/common/" "${kit}|battle/|battle_view/(BattleEntrance|BattleKinds)\\.h|common/")

# A feature reaches another only through the doors and the replies' table, the checks, the battle's entrance (with its kinds),
# and the script host with its activity downloads. The openers' table is where the features meet; the list of
# script packages that the build writes is read by the script host alone.
set(between_features "hub/(Doors|HubRoutes)\\.h|stages/(StageChecks|StageGuide)\\.h|battle_view/(BattleEntrance|BattleKinds)\\.h|activity/(LuaLayer|ActivityManager)\\.h")
# The pet-food shop's door gives pet growth's feed tab its food again when the shop closes.
set(food_shop_door "Classes/collection/CollectionFeature\\.cpp")
rule("${food_shop_door}" "${kit}|battle/|common/|collection/|${between_features}|pets/PetStrenthPulic\\.h")
file(GLOB features RELATIVE ${ROOT}/Classes LIST_DIRECTORIES true ${ROOT}/Classes/*)
list(FILTER features EXCLUDE REGEX "^(net|battle|data|Public|ui|shell|common|MD5Check|CMakeLists\\.txt)$")
foreach(feature IN LISTS features)
  rule("Classes/${feature}/" "${kit}|battle/|MD5Check/|common/|${feature}/|${between_features}|ScriptPackages\\.inc" "${food_shop_door}")
endforeach()

rule("desktop/" "${client}/|engine/|desktop/")
rule("sandbox/server/" "${data}|sandbox/server/|sandbox\\.pb\\.h")
rule("sandbox/packer/" "sandbox/packer/")

# A layout is loaded in one way, which centres it: `addLayout` of ui/Window.h.
file(GLOB_RECURSE sources ${ROOT}/Classes/*.cpp)
foreach(source IN LISTS sources)
  if(NOT source MATCHES "/ui/Window\\.cpp$")
    file(STRINGS ${source} calls REGEX "[^a-zA-Z]loadLayout\\(")
    if(calls)
      message(SEND_ERROR "${source} loads a layout by itself: ${calls}")
    endif()
  endif()
endforeach()
