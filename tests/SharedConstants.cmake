# Fails when the client, outside the code that it shares with the sandbox, and the sandbox each define an integer constant of
# the same name, or of the same value under a name of the same words: a rule that both sides apply belongs in the data library,
# where both include it. Run with -DROOT=<checkout> -P.

cmake_policy(SET CMP0057 NEW)

# Names that happen to meet, each as <client name>=<sandbox name>: the two mean different things.
set(coincidences
)

# The integer constants of the files that match the pattern, as <name>=<value>; constexpr ints and enum values with a literal.
function(constants out_var pattern exclude)
  file(GLOB_RECURSE files ${ROOT}/Classes/*.h ${ROOT}/Classes/*.cpp ${ROOT}/sandbox/server/*.h ${ROOT}/sandbox/server/*.cpp)
  list(FILTER files INCLUDE REGEX "^${ROOT}/(${pattern})")
  list(FILTER files EXCLUDE REGEX "^${ROOT}/(${exclude})")
  set(found)
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines
         REGEX "constexpr (int|std::u?int(32|64)_t|long long) k[A-Z]|^ *k[A-Z][A-Za-z0-9]* = -?[0-9]+,|enum [^{]*{.*k[A-Z]")
    foreach(line IN LISTS lines)
      string(REGEX MATCHALL "k[A-Z][A-Za-z0-9]* = -?[0-9]+[,;} ]" pairs "${line} ")
      foreach(pair IN LISTS pairs)
        string(REGEX REPLACE "^(k[A-Za-z0-9]+) = (-?[0-9]+).*" "\\1=\\2" pair "${pair}")
        list(APPEND found "${pair}")
      endforeach()
    endforeach()
  endforeach()
  set(${out_var} "${found}" PARENT_SCOPE)
endfunction()

# The words of a name, in lower case and in order of the alphabet: kPetCoinsPerTicket and kTicketPetCoinsPer agree.
function(words out_var name)
  string(REGEX MATCHALL "[A-Z]+[a-z0-9]*" parts "${name}")
  string(TOLOWER "${parts}" parts)
  list(SORT parts)
  list(JOIN parts "_" joined)
  set(${out_var} "${joined}" PARENT_SCOPE)
endfunction()

constants(client "Classes/" "Classes/(data|battle|net/msg)/|Classes/Public/[^/]*$")
constants(server "sandbox/server/" "^$")

foreach(pair IN LISTS client)
  string(REGEX REPLACE "=.*" "" name "${pair}")
  string(REGEX REPLACE ".*=" "" value "${pair}")
  set(client_name_${name} ${value})
  words(key "${name}")
  set(client_words_${key}_${value} ${name})
endforeach()

foreach(pair IN LISTS server)
  string(REGEX REPLACE "=.*" "" name "${pair}")
  string(REGEX REPLACE ".*=" "" value "${pair}")
  words(key "${name}")
  set(twin)
  if(DEFINED client_name_${name})
    set(twin ${name})
  elseif(DEFINED client_words_${key}_${value})
    set(twin ${client_words_${key}_${value}})
  endif()
  if(twin AND NOT "${twin}=${name}" IN_LIST coincidences)
    message(SEND_ERROR "the client's ${twin} and the sandbox's ${name} (${value}) are one rule: move it to the data library")
  endif()
endforeach()
