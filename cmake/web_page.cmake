# Run by the web_page target: copies the page's files into OUT and stamps the service worker's cache
# name with a hash of everything it caches.
file(GLOB files RELATIVE ${SHELL} ${SHELL}/*)
foreach(name ${files})
    if(NOT name STREQUAL "sw.js")
        configure_file(${SHELL}/${name} ${OUT}/${name} COPYONLY)
    endif()
endforeach()
set(cached index.html page.js manifest.webmanifest icon-192.png icon-512.png industry.js industry.wasm industry.data)
set(stamp "")
foreach(name ${cached})
    file(SHA256 ${OUT}/${name} hash)
    string(APPEND stamp ${hash})
endforeach()
string(SHA256 version "${stamp}")
string(SUBSTRING ${version} 0 16 version)
file(READ ${SHELL}/sw.js worker)
string(REPLACE "@CACHE_VERSION@" ${version} worker "${worker}")
file(WRITE ${OUT}/sw.js "${worker}")

# The widget demo in the same page, for the figures.
file(READ ${SHELL}/index.html page)
string(REPLACE "industry.js" "web_demo.js" page "${page}")
file(WRITE ${OUT}/demo.html "${page}")
