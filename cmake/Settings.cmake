# The settings of a build. Give them as -DNAME=VALUE; the code reads them through core/BuildSettings.h.

set(DREL_CIPHER_KEY "" CACHE STRING "DES key shared with the server and the data files (empty: a local random one)")
set(DREL_SERVER_URL "http://127.0.0.1:8081/" CACHE STRING "The game server's endpoint")
set(DREL_APP_STORE_URL "" CACHE STRING "The app store's lookup service, ending in a slash")
set(DREL_APP_STORE_DEVICE "" CACHE STRING "iphone or ipad for a build of the app store, empty for any other")
set(DREL_IPHONE_APP_ID "" CACHE STRING "The iPhone application's id in the app store")
set(DREL_IPAD_APP_ID "" CACHE STRING "The iPad application's id in the app store")

# A secret that is not given is made once at random and kept in the git-ignored .local/ folder.
function(drel_local_secret variable file length)
    if(NOT "${${variable}}" STREQUAL "")
        return()
    endif()
    set(path ${PROJECT_SOURCE_DIR}/.local/${file})
    if(NOT EXISTS ${path})
        string(RANDOM LENGTH ${length} secret)
        file(WRITE ${path} ${secret})
        file(CHMOD ${path} PERMISSIONS OWNER_READ OWNER_WRITE)
    endif()
    file(STRINGS ${path} secret LIMIT_COUNT 1)
    set(${variable} ${secret} PARENT_SCOPE)
endfunction()

drel_local_secret(DREL_CIPHER_KEY cipher-key 9)
string(LENGTH "${DREL_CIPHER_KEY}" key_length)
if(key_length LESS 8)
    message(FATAL_ERROR "DREL_CIPHER_KEY needs at least 8 characters")
endif()

# One small source file holds the values, so that changing one rebuilds nothing else.
configure_file(cmake/BuildSettings.cpp.in BuildSettings.cpp @ONLY)
add_library(drel_settings STATIC ${PROJECT_BINARY_DIR}/BuildSettings.cpp)
target_include_directories(drel_settings PUBLIC ${PROJECT_SOURCE_DIR}/Classes)
