# The loudness scale of the clips, shared by make_sounds.sh and measure_sounds.sh.
#
# loudness FILE: prints the clip's loudness in dB: the loudest 400 ms of the signal,
# weighted like the ear (low rumble off, +4 dB above 1.5 kHz), as RMS relative to full
# scale. A clip shorter than 400 ms counts over the whole 400 ms, so short clicks read
# as soft as they sound. Needs sox, od and awk.
loudness() {
  local rate
  rate=$(sox --i -r "$1")
  sox -R -D -V1 "$1" -t raw -e floating-point -b 32 -c 1 - highpass 100 treble 4 1500 |
    od -An -v -tf4 -w4 |
    awk -v n=$((rate * 4 / 10)) -v hop=$((rate / 100)) '
      { x = $1 + 0; s += x * x; p[NR] = s }
      END {
        best = 0
        for (e = hop; e < NR + n; e += hop) {
          hi = e > NR ? NR : e; lo = e - n
          v = (p[hi] - (lo > 0 ? p[lo] : 0)) / n
          if (v > best) best = v
        }
        if (best <= 0) print "-99.00"; else printf "%.2f\n", 10 * log(best) / log(10)
      }'
}

# The classes of the scale: target loudness (dB) and the highest peak allowed (dBFS).
#   feedback  the answers to the player: correct, wrong, found, the closing fanfare
#   event     what the player's hands do: doors, coins, keys, paper, water ...
#   ambience  long sounds under the play: bells, the busy tone, the neighbours, birds
#   click     buttons and wheel detents, heard on almost every tap
level_of() {
  case $1 in
    feedback) echo "-15 -1" ;;
    event) echo "-20 -3" ;;
    ambience) echo "-21 -6" ;;
    click) echo "-30 -12" ;;
    *) echo "unknown loudness class '$1'" >&2; return 1 ;;
  esac
}
