# What the browser build needs before the libraries: nlohmann/json and stb_truetype from Debian's
# packages (header-only libraries; the rest of /usr/include must stay out of Emscripten's way) and
# coroutines under std.
set(INDUSTRY_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${INDUSTRY_WEB_INCLUDE})
if(NOT EXISTS ${INDUSTRY_WEB_INCLUDE}/nlohmann)
    file(CREATE_LINK /usr/include/nlohmann ${INDUSTRY_WEB_INCLUDE}/nlohmann SYMBOLIC)
endif()
if(NOT EXISTS ${INDUSTRY_WEB_INCLUDE}/stb)
    file(CREATE_LINK /usr/include/stb ${INDUSTRY_WEB_INCLUDE}/stb SYMBOLIC)
endif()
set(STB_INCLUDE_DIR ${INDUSTRY_WEB_INCLUDE})
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${INDUSTRY_WEB_INCLUDE})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)

include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/src/platform/web/std)
add_compile_options(-Wno-deprecated-experimental-coroutine)
