# The browser build (web.sh): the game as a page in build-web/, with its web app manifest and service
# worker, and the widget demo built the same way for the figures in docs/performance.md.
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp)
add_library(platform_web STATIC ${WEB_SOURCES})
target_link_libraries(platform_web PUBLIC engine)

set(WEB_SHELL ${CMAKE_SOURCE_DIR}/src/platform/web/shell)
set(WEB_LINK_OPTIONS
    --js-library ${CMAKE_SOURCE_DIR}/src/platform/web/industry_library.js
    -lidbfs.js
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sEXPORTED_FUNCTIONS=_main,_industry_pointer,_industry_visibility,_industry_page_closed,_industry_drawing_context,_industry_play_script,_industry_file_room,_industry_file_picked
    -sEXPORTED_RUNTIME_METHODS=FS,ccall)

add_executable(industry_web ${CMAKE_SOURCE_DIR}/src/app/web_main.cpp)
target_link_libraries(industry_web PRIVATE game platform_web)
# The content where a program without a folder of its own looks (share/idle-industry beside "/"), and the
# icon font where the desktop finds it.
set(INDUSTRY_ICON_FONT /usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf)
target_link_options(industry_web PRIVATE ${WEB_LINK_OPTIONS}
                    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/share/idle-industry/assets"
                    "SHELL:--preload-file ${INDUSTRY_ICON_FONT}@${INDUSTRY_ICON_FONT}")
set_target_properties(industry_web PROPERTIES OUTPUT_NAME industry SUFFIX .js
                      LINK_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/industry_library.js)

add_executable(web_demo ${CMAKE_SOURCE_DIR}/src/app/web_demo.cpp ${CMAKE_SOURCE_DIR}/src/app/demo_scene.cpp)
target_link_libraries(web_demo PRIVATE game platform_web)
target_link_options(web_demo PRIVATE ${WEB_LINK_OPTIONS})
set_target_properties(web_demo PROPERTIES SUFFIX .js
                      LINK_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/industry_library.js)

# The page, its icons and manifest beside the game, and the service worker with a cache named after
# what it caches, so that a new build replaces the old one on the phone.
file(GLOB WEB_SHELL_FILES CONFIGURE_DEPENDS ${WEB_SHELL}/*)
add_custom_target(web_page ALL
    COMMAND ${CMAKE_COMMAND} -DSHELL=${WEB_SHELL} -DOUT=${CMAKE_BINARY_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/web_page.cmake
    DEPENDS industry_web web_demo ${WEB_SHELL_FILES}
    COMMENT "Copying the page and stamping its service worker")

# The browser test (tests/web): the page in headless Chromium as a phone, its save checked by the
# desktop save inspector, which web.sh --test builds first.
enable_testing()
find_program(NODE_PROGRAM node REQUIRED)
set(INDUSTRY_SAVE_INSPECTOR "" CACHE FILEPATH "The desktop build's save_inspector (web.sh names it)")
if(NOT INDUSTRY_SAVE_INSPECTOR)
    message(FATAL_ERROR "INDUSTRY_SAVE_INSPECTOR must name the desktop build's save_inspector")
endif()
add_test(NAME browser_game_plays_on_a_phone
         COMMAND ${NODE_PROGRAM} ${CMAKE_SOURCE_DIR}/tests/web/play_in_phone_browser.mjs --page ${CMAKE_BINARY_DIR}
                 --save-inspector ${INDUSTRY_SAVE_INSPECTOR})
set_tests_properties(browser_game_plays_on_a_phone PROPERTIES TIMEOUT 300)
# The save carried out of the page and back, from a game some way in that the desktop's screenshot_save
# makes.
set(INDUSTRY_SAVE_MAKER "" CACHE FILEPATH "The desktop build's screenshot_save (web.sh names it)")
if(NOT INDUSTRY_SAVE_MAKER)
    message(FATAL_ERROR "INDUSTRY_SAVE_MAKER must name the desktop build's screenshot_save")
endif()
add_test(NAME browser_save_carried_out_and_back
         COMMAND ${NODE_PROGRAM} ${CMAKE_SOURCE_DIR}/tests/web/carry_save_in_phone_browser.mjs
                 --page ${CMAKE_BINARY_DIR} --save-inspector ${INDUSTRY_SAVE_INSPECTOR}
                 --save-maker ${INDUSTRY_SAVE_MAKER})
set_tests_properties(browser_save_carried_out_and_back PROPERTIES TIMEOUT 180)
