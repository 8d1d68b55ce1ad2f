# Reads what clang-query printed for unused-errors.query and prints each error
# result it shows dropped, one line each: a result no one takes ("dropped"), a
# result stored in a local that nothing reads ("unread"), and a result stored in
# a local ("store", or "nestedStore" in a branch) that a later statement of the
# same block overwrites ("overwrite") with no "use" of the local between them (a
# write between them counts as one too), nor, after a nested store, a "jump"; a
# block that is a switch's body ("switchBody") is left out, as its cases jump.
# Locations are FILE:LINE:COLUMN.
function position(location,    parts) {
  split(location, parts, ":")
  return parts[2] * 100000 + parts[3]
}
function fileOf(location) {
  sub(/:[0-9]+:[0-9]+$/, "", location)
  return location
}
# A use in another file (a macro's) may be anywhere.
function between(location, from, to) {
  return fileOf(location) != fileOf(from) || (position(location) > position(from) && position(location) < position(to))
}
function endMatch(    pair, stored) {
  if ("dropped" in bound) print bound["dropped"] ": an error result dropped"
  if ("unread" in bound) print bound["unread"] ": an error result stored and never read"
  stored = ("store" in bound) ? bound["store"] : bound["nestedStore"]
  if (stored != "" && ("overwrite" in bound)) {
    pair = stored SUBSEP bound["overwrite"]
    if (!(pair in block)) block[pair] = bound["block"]
    if (("use" in bound) && between(bound["use"], stored, bound["overwrite"])) read[pair] = 1
    if (("nestedStore" in bound) && ("jump" in bound) && between(bound["jump"], stored, bound["overwrite"])) read[pair] = 1
  }
  if ("switchBody" in bound) switchBodies[bound["switchBody"]] = 1
  delete bound
}
FNR == 1 || /^Match #[0-9]+:$/ || / matches?\.$/ { endMatch() }
/: note: "[A-Za-z]+" binds here$/ {
  name = $0
  sub(/^.*: note: "/, "", name)
  sub(/" binds here$/, "", name)
  location = $0
  sub(/: note: "[A-Za-z]+" binds here$/, "", location)
  bound[name] = location
}
END {
  endMatch()
  for (pair in block) {
    split(pair, ends, SUBSEP)
    if (pair in read || block[pair] in switchBodies) continue
    if (fileOf(ends[1]) == fileOf(ends[2]) && position(ends[1]) < position(ends[2]))
      print ends[1] ": an error result overwritten before it is read"
  }
}
