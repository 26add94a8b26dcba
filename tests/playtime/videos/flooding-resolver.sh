#!/bin/sh
# Answers like a resolver gone wrong: it leaves a child of its own running, writes "its pid, the child's pid"
# to FLOODING_RESOLVER_PIDS, and then floods its output without end, or with the id "quietquieta" says nothing
# at all.
sleep 120 &
echo "$$ $!" > "$FLOODING_RESOLVER_PIDS"
for last; do :; done
if [ "$last" = quietquieta ]; then
    wait
fi
exec yes 'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA'
