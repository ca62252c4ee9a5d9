# The log of scripts/play holds no warning: every build tool is quiet at its source.
#   cmake -DLOG=<build/play.log> -P no_warnings.cmake
file(STRINGS "${LOG}" warnings REGEX "[Ww][Aa][Rr][Nn]")
if(warnings)
  list(JOIN warnings "\n" text)
  message(FATAL_ERROR "scripts/play's log has warnings:\n${text}")
endif()
