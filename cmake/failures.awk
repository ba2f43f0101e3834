# Reads a CTest log (Testing/Temporary/LastTest.log) and prints, for each test that did not pass, the lines of its output
# that say why, or else its last lines: a long run's summary ends with them, so that its end names the cause, not only the
# test.
/^[0-9]+\/[0-9]+ Test: / { name = $3; n = 0; seen = 0; inOutput = 0; next }
/^Output:$/ { inOutput = 1; next }
inOutput && /^-+$/ { next }
/^<end of output>$/ { inOutput = 0; next }
inOutput {
  last[++seen % 4] = $0
  if (n < 12 && /Failure|Expected|Which is|Actual:|Value of|Result:|Error msg|CHECK failed|terminate|Sanitizer|SUMMARY|error:/)
    kept[++n] = $0
  next
}
/^Test Failed\.$/ {
  printf "== failed: %s\n", name
  if (n > 0) for (i = 1; i <= n; ++i) print "   " kept[i]
  else for (i = seen - 3; i <= seen; ++i) if (i > 0) print "   " last[i % 4]
}
