# Tests that need a display run under Xvfb; without xvfb-run (scripts/deps.sh installs it) they are left
# out with a warning.
find_program(XVFB_RUN xvfb-run)

# add_xvfb_test(NAME PROGRAM TIMEOUT WHAT [ARGUMENT...]): runs the test program PROGRAM, with the arguments
# given, under Xvfb as the test NAME;
# WHAT says in the warning what goes untested.
# Each test looks for a free display from a number of its own, ten apart, so that tests started side by
# side do not race for the same one (`-a` alone starts every search at 99).
set_property(GLOBAL PROPERTY XVFB_TEST_COUNT 0)
function(add_xvfb_test name program timeout what)
    if(XVFB_RUN)
        get_property(count GLOBAL PROPERTY XVFB_TEST_COUNT)
        math(EXPR display "300 + ${count} * 10")
        math(EXPR count "${count} + 1")
        set_property(GLOBAL PROPERTY XVFB_TEST_COUNT ${count})
        add_test(NAME ${name} COMMAND ${XVFB_RUN} -a -n ${display} $<TARGET_FILE:${program}> ${ARGN})
        set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout})
    else()
        message(WARNING "xvfb-run not found: ${what} (scripts/deps.sh installs it)")
    endif()
endfunction()
