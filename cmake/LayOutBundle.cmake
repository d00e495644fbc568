# Lays the program's files out in the bundle: run with -DSOURCE=<resources> -DBUNDLE=<bundle>.
# A file already there with the same time stamp is left as it is, so that laying out again
# rewrites nothing a running program may be reading.
file(COPY ${SOURCE}/config ${SOURCE}/templates ${SOURCE}/doc ${SOURCE}/tutorials DESTINATION ${BUNDLE}/Contents/MacOS)
file(COPY ${SOURCE}/Resources/ DESTINATION ${BUNDLE}/Contents/Resources)
file(COPY "${SOURCE}/tips/Tip of the day" DESTINATION ${BUNDLE}/Contents/MacOS)
