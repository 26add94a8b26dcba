#!/bin/sh
# Answers like a resolver gone wrong: it leaves a child of its own running and one in a session of its own,
# writes "its pid, the child's pid, the other's pid" to FLOODING_RESOLVER_PIDS, and then floods its output
# without end; with the id "quietquieta" it says nothing at all, and with "answeranswe" it answers and ends.
sleep 120 &
child=$!
setsid sleep 120 &
other=$!
# setsid may not have left the session yet: the pids are told once it has (the sixth field of its stat).
while kill -0 "$other" 2>/dev/null && [ "$(cut -d ' ' -f 6 "/proc/$other/stat" 2>/dev/null)" != "$other" ]; do
    sleep 0.01
done
echo "$$ $child $other" > "$FLOODING_RESOLVER_PIDS"
for last; do :; done
if [ "$last" = quietquieta ]; then
    wait
fi
if [ "$last" = answeranswe ]; then
    echo '{"formats": []}'
    exit 0
fi
exec yes 'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA'
