# Sourced by fresh-machine.sh: what the machine's own apt uses, read through
# apt itself, so that both of its formats (one-line .list files and deb822
# .sources files), disabled entries and options count as apt counts them.
# APT_CONFIG, as for apt, points the reading at other sources.

# The binary package sources, one "URI SUITE COMPONENT" line each.
nv_apt_entries() {
  apt-get indextargets --no-release-info \
    --format '$(TARGET_OF) $(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' \
    | awk '$1 == "deb" { print $2, $3, $4 }' | sort -u
}

# The machine's sources of the Debian release SUITE and its companion
# suites (SUITE-updates, SUITE-security, ...) as one-line entries, one per
# address and suite with all of its components: "deb URI SUITE COMPONENT...".
# The release's own suite comes first; nothing when no source has it.
nv_release_sources() {
  local suite=$1
  nv_apt_entries | awk -v suite="$suite" '
    $2 == suite || index($2, suite "-") == 1 {
      key = $1 " " $2
      if (!(key in parts)) { order[++n] = key; parts[key] = "" }
      parts[key] = parts[key] " " $3
    }
    END {
      for (i = 1; i <= n; ++i) if (split(order[i], f, " ") && f[2] == suite) print "deb " order[i] parts[order[i]]
      for (i = 1; i <= n; ++i) if (split(order[i], f, " ") && f[2] != suite) print "deb " order[i] parts[order[i]]
    }'
}

# The address of the first source of the release SUITE with its main
# component: the mirror a root of that release is built from.
nv_release_mirror() {
  nv_release_sources "$1" | awk -v suite="$1" '$3 == suite && / main( |$)/ { print $2; exit }'
}

# The proxy apt goes through for SCHEME (http or https), from its
# configuration or else the usual variable; nothing for none.
nv_apt_proxy() {
  local scheme=$1 proxy=
  eval "$(apt-config shell proxy "Acquire::$scheme::Proxy")"
  [[ -z $proxy ]] && proxy=$(printenv "${scheme}_proxy" || true)
  [[ $proxy == DIRECT ]] && proxy=
  printf '%s' "$proxy"
}
