#!/usr/bin/env bash
# Regenerates every sound clip of the game from nothing but sox.
#
#   bash assets/sounds/make_sounds.sh
#
# Writes <ID>.wav next to this script: 16-bit signed PCM, mono, 22050 Hz,
# plain 44-byte WAV header (the game reads each clip's length from it).
#
# Loudness: every clip is levelled by its `finish` line to the loudness of its
# class (feedback, event, ambience, click; loudness.sh has the scale), as far as
# the class's highest peak allows. The answers to the player stand out, the
# clicks heard on every tap stay soft.
#
# Runs are repeatable: sox -R seeds its noise generators with a fixed number,
# dither is off, and the scattered events (crackles, bubbles, syllables) are
# placed by a small fixed-seed generator in this script.
set -euo pipefail

OUT=$(cd "$(dirname "$0")" && pwd)
RATE=22050
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT

# Working files are 32-bit float so the steps keep their precision.
W=(-r "$RATE" -c 1 -b 32 -e floating-point)
sx() { sox -R -D -V2 "$@"; }

# ---------------------------------------------------------------- helpers

# sec VAR MS: VAR = MS milliseconds written as seconds ("1.250").
sec() { printf -v "$1" '%d.%03d' $(($2 / 1000)) $(($2 % 1000)); }

# Fixed-seed generator; rnd N sets R to 0..N-1.
SEED=1
seed() { SEED=$1; }
rnd() { SEED=$(((SEED * 1103515245 + 12345) % 2147483648)); R=$(((SEED / 65536) % $1)); }

# Working files sit at -12 dBFS peak, so filters and reverbs have room to ring
# without clipping; only `finish` sets the real level.
# gen NAME EFFECT...: synthesise a working file.
gen() { local n=$1; shift; sx "${W[@]}" -n "$T/$n.wav" "$@" gain -n -12; }
# fx NAME SRC EFFECT...: process a working file into another.
fx() { local n=$1 s=$2; shift 2; sx "$T/$s.wav" "${W[@]}" "$T/$n.wav" "$@"; }
# silence NAME SECONDS
silence() { sx "${W[@]}" -n "$T/$1.wav" trim 0 "$2"; }

# strike NAME MS HZ DB [WAVE]: a struck partial that falls DB decibels over MS milliseconds.
strike() {
  local n=$1 ms=$2 f=$3 db=$4 w=${5:-sine} len am fo
  sec len "$ms"
  printf -v am '%d.%06d' $((1000 / ms)) $(((1000000000 / ms) % 1000000))
  printf -v db '%d.%d' $((db / 2)) $((db % 2 * 5))
  sec fo $((ms / 4))
  gen "$n" synth "$len" "$w" "$f" synth "$len" exp amod "$am" 0 0 0 "$db" fade h 0.002 -0 "$fo"
}

# mix NAME PART...: PART is file[:offset seconds[:volume]]; parts are summed and
# the sum is normalised to -12 dBFS, so only the volumes relative to each other matter.
mix() {
  local n=$1 it f o v a=()
  shift
  for it in "$@"; do
    IFS=: read -r f o v <<<"$it"
    a+=(-v "${v:-1}" "|sox $T/$f.wav -p pad ${o:-0}")
  done
  if (($# > 1)); then sx -m "${a[@]}" "${W[@]}" "$T/$n.wav" gain -n -12
  else sx "${a[@]}" "${W[@]}" "$T/$n.wav" gain -n -12; fi
}

# chain NAME SRC...: play the files one after another.
chain() { local n=$1 f a=(); shift; for f in "$@"; do a+=("$T/$f.wav"); done; sx "${a[@]}" "${W[@]}" "$T/$n.wav"; }

# mul NAME A B: sample-by-sample product (a signal shaped by an envelope).
mul() { sx -T "$T/$2.wav" "$T/$3.wav" "${W[@]}" "$T/$1.wav"; }

# envelope NAME SECONDS EFFECT...: a constant 1.0 shaped by the effects (fade, amod ...).
envelope() { local n=$1 l=$2; shift 2; gen "$n" synth "$l" square 0.01 "$@"; }

# shellcheck source=loudness.sh
. "$OUT/loudness.sh"

# finish ID SRC CLASS [FADE_IN [FADE_OUT]]: write the clip, faded at both ends (no
# pops), without sub-bass, at the loudness of its class, or lower where the class's
# peak limit comes first.
finish() {
  local id=$1 s=$2 class=$3 fi=${4:-0.002} fo=${5:-0.01} target ceiling l g
  read -r target ceiling <<<"$(level_of "$class")"
  sx "$T/$s.wav" "${W[@]}" "$T/_finish.wav" highpass 60 fade h "$fi" -0 "$fo" gain -n -12
  l=$(loudness "$T/_finish.wav")
  g=$(awk -v t="$target" -v l="$l" -v c="$ceiling" 'BEGIN { g = t - l; if (g > c + 12) g = c + 12; printf "%.2f", g }')
  sx "$T/_finish.wav" -b 16 -e signed-integer -c 1 -r "$RATE" "$OUT/$id.wav" gain "$g"
}

# Long beds of noise; each noisy sound cuts its own stretch out of them.
gen noise synth 12 whitenoise
gen pink synth 12 pinknoise
gen brown synth 12 brownnoise

# burst NAME OFFSET MS DB: a short decaying piece of white noise.
burst() {
  local n=$1 o=$2 ms=$3 db=$4 len am
  sec len "$ms"
  printf -v am '%d.%06d' $((1000 / ms)) $(((1000000000 / ms) % 1000000))
  fx "$n" noise trim "$o" "$len" synth "$len" exp amod "$am" 0 0 0 "$db" fade h 0 -0 "$len"
}

# crackle NAME MS MIN_GAP MAX_GAP SEED: a train of tiny noise ticks of random
# strength and spacing, the grain of paper, dry leaves and splashing water.
mkticks() {
  local i
  for i in 0 1 2 3 4 5 6 7; do
    burst "tk$i" "0.$((i + 1))3" $((2 + i % 4)) 20
    fx "tk${i}q" "tk$i" gain -$((4 + i * 2))
  done
  for i in $(seq 1 30); do silence "gap$i" "$(printf '0.%03d' "$i")"; done
}
crackle() {
  local n=$1 ms=$2 lo=$3 hi=$4 t=0 parts=() g
  seed "$5"
  while ((t < ms)); do
    rnd 8; parts+=("tk$R"); rnd 3; ((R == 0)) && parts[-1]+=q
    rnd $((hi - lo + 1)); g=$((lo + R)); ((g > 0)) && parts+=("gap$g")
    t=$((t + g + 4))
  done
  chain "$n" "${parts[@]}"
}
mkticks

# ------------------------------------------------------------------- clicks

# A soft, short "tick": a small wooden-plastic knock, 40 ms.
strike ck_a 40 1900 40
strike ck_b 25 3100 40
burst ck_n 0.5 12 40
fx ck_nf ck_n bandpass 3000 1.2q
mix click ck_a:0:0.6 ck_b:0:0.25 ck_nf:0:0.4
fx click_p click pad 0 0.02
finish GAME_CLICK click_p click
finish TITLE_CLICK click_p click
finish END1_CLICK click_p click

# ------------------------------------------------------------- find chime

# Two bright bell notes (E6 then B6), like a small glockenspiel.
chime_note() { # NAME HZ MS
  strike "$1_1" "$3" "$2" 36
  strike "$1_2" $(($3 / 2)) $(($2 * 276 / 100)) 40
  strike "$1_3" $(($3 / 4)) $(($2 * 540 / 100)) 40
  mix "$1" "$1_1::0.7" "$1_2::0.2" "$1_3::0.08"
}
chime_note fa 1319 900
chime_note fb 1976 1000
mix find_m fa:0:0.55 fb:0.11:0.45
fx find find_m pad 0 0.1 reverb 30 50 40
finish GAME_FIND find feedback

# --------------------------------------------------------------- wheel turn

# The detent of a number wheel: two tiny clicks in a row.
burst ch_n1 1.1 6 30
burst ch_n2 1.7 5 30
fx ch_f1 ch_n1 bandpass 2600 2q
fx ch_f2 ch_n2 bandpass 3400 2q
strike ch_r 30 1250 30
mix change ch_f1:0:0.5 ch_r:0:0.2 ch_f2:0.028:0.45 ch_r:0.028:0.15
fx change_p change pad 0 0.04
finish GAME_CHANGE change_p click

# ------------------------------------------------------------------ hint

# A soft little bell: inharmonic partials, the high ones die first.
strike hb_1 1400 988 40
strike hb_2 900 $((988 * 232 / 100)) 44
strike hb_3 500 $((988 * 425 / 100)) 44
mix hint hb_1::0.7 hb_2::0.2 hb_3::0.07
fx hint_r hint pad 0 0.1 reverb 25 50 30
finish GAME_HINT hint_r event 0.004 0.1

# --------------------------------------------------------------- correct

# Bright marimba-like run C6 E6 G6 C7, the last note left ringing.
mnote() { # NAME HZ MS
  strike "$1_1" "$3" "$2" 44
  strike "$1_2" $(($3 / 3)) $(($2 * 4)) 50
  strike "$1_3" $(($3 / 2)) $(($2 * 2)) 44
  mix "$1" "$1_1::0.65" "$1_2::0.1" "$1_3::0.15"
}
mnote cr1 1047 400
mnote cr2 1319 400
mnote cr3 1568 400
mnote cr4 2093 1000
mix correct cr1:0:0.3 cr2:0.085:0.3 cr3:0.17:0.3 cr4:0.255:0.4
fx correct_r correct pad 0 0.1 reverb 30 50 50
finish GAME_CORRECT correct_r feedback

# -------------------------------------------------------------- incorrect

# "Bu-bu": two low, soft buzzes.
gen ic_t synth 0.17 square 120 synth 0.17 sine mix 121 gain -12 lowpass 700 lowpass 900 fade h 0.01 -0 0.05
mix incorrect ic_t:0:0.5 ic_t:0.24:0.5
finish GAME_INCORRECT incorrect feedback

# ---------------------------------------------------------------- coins

# coin NAME SCALE%: one metallic ping of a small coin.
coin() {
  strike "$1_1" 450 $((2350 * $2 / 100)) 40
  strike "$1_2" 300 $((5180 * $2 / 100)) 40
  strike "$1_3" 180 $((7710 * $2 / 100)) 40
  burst "$1_n" 2.3 4 30
  fx "$1_nf" "$1_n" highpass 3000
  mix "$1" "$1_1::0.45" "$1_2::0.3" "$1_3::0.15" "$1_nf::0.2"
}
coin cn_a 100
coin cn_b 106
# Pick-up: "cha-rin", two pings close together.
mix yen_get cn_a:0:0.5 cn_b:0.075:0.4
fx yen_get_r yen_get pad 0 0.05 reverb 20 50 30
finish GAME_100YEN_GET yen_get_r event

# Into the slot: a clink at the slot, a few rattles inside, then it settles.
coin cn_c 94
strike th_a 120 190 40
burst th_n 3.1 20 30
fx th_nf th_n bandpass 900 1q
mix thunk th_a::0.6 th_nf::0.4
mix yen_in cn_a:0:0.45 cn_c:0.19:0.25 cn_b:0.3:0.18 cn_c:0.37:0.12 cn_a:0.415:0.08 thunk:0.47:0.35
finish GAME_100YEN_IN yen_in event 0.002 0.08

# ---------------------------------------------------------------- water

# Pouring hot water: a gurgling stream, splashes, and bubbles rising in the pot.
crackle oy_cr 1900 0 3 11
fx oy_splash oy_cr lowpass 3000 bandpass 1200 0.6q
fx oy_hiss pink trim 2 1.9 bandpass 700 1q tremolo 9 40
seed 21
bubbles=()
for i in $(seq 1 45); do
  rnd 900; f0=$((450 + R)); rnd 30; d=$((20 + R))
  gen "bub$i" synth "0.0$d" sine "$f0:$((f0 * 3 / 2))" synth "0.0$d" exp amod $((1000 / d)) 0 0 0 12 \
    fade h 0.003 -0 0.008
  rnd 1800; sec o "$R"; rnd 6
  bubbles+=("bub$i:$o:0.$((1 + R))")
done
mix oy_bub "${bubbles[@]}"
mix oyu oy_splash:0:0.3 oy_hiss:0:0.3 oy_bub:0:0.5
fx oyu_t oyu trim 0 1.8
finish GAME_OYU oyu_t event 0.1 0.3

# ------------------------------------------------------------------ tv

# Power switch, then the tube hum swelling in.
burst tv_n 4.1 10 30
fx tv_c tv_n bandpass 2000 1q
gen tv_h synth 0.9 sawtooth 100 gain -12 lowpass 1000 fade h 0.25 -0 0.35
gen tv_w synth 0.9 sine 6000:7800 fade h 0.4 -0 0.3
mix tv tv_c:0:0.5 tv_h:0.03:0.35 tv_w:0.05:0.03
finish GAME_TV_ON tv ambience

# ----------------------------------------------------------------- saw

# Sawing, about 2 s: rasping teeth (a buzz cut out of noise), in strokes.
fx saw_a noise trim 4 2.2 bandpass 3200 0.8q synth 2.2 sawtooth amod 85
fx saw_b noise trim 6.5 2.2 bandpass 1300 1q synth 2.2 sawtooth amod 62
mix saw_m saw_a::0.6 saw_b::0.4
fx saw saw_m synth 2.2 sine amod 5 0 75
finish GAME_SAW saw event 0.03 0.1

# ------------------------------------------------------------ knocks etc.

# knock NAME HZ MS: a hollow wooden knock.
knock() {
  strike "$1_1" "$3" "$2" 40
  strike "$1_2" $(($3 / 2)) $(($2 * 23 / 10)) 40
  burst "$1_n" "$(printf '5.%02d' $(($2 % 97)))" 15 30
  fx "$1_nf" "$1_n" bandpass $(($2 * 3)) 1q
  mix "$1" "$1_1::0.5" "$1_2::0.2" "$1_nf::0.4"
}
# thud NAME HZ MS: a dull low hit with a little body noise.
thud() {
  gen "$1_1" synth "0.$(printf '%03d' "$3")" sine "$2:$(($2 * 6 / 10))" synth "0.$(printf '%03d' "$3")" exp amod $((1000 / $3)) 0 0 0 20 \
    fade h 0.002 -0 "0.$(printf '%03d' $(($3 / 3)))"
  burst "$1_n" "$(printf '6.%02d' $(($2 % 89)))" 40 30
  fx "$1_nf" "$1_n" lowpass 1200
  mix "$1" "$1_1::0.6" "$1_nf::0.4"
}

# Handle pushed onto its fitting: a firm clunk.
thud hs_t 170 160
knock hs_k 900 60
burst hs_n 7.2 15 30
fx hs_nf hs_n bandpass 1600 1.5q
mix handle_set hs_t:0:0.5 hs_k:0:0.35 hs_nf:0.01:0.3 hs_k:0.045:0.12
fx handle_set_p handle_set pad 0 0.05
finish GAME_HANDLE_SET handle_set_p event

# The refrigerator handle drops to the floor and bounces twice.
knock hf_k 780 90
thud hf_t 150 140
mix handle_fall hf_t:0.02:0.45 hf_k:0.02:0.45 hf_k:0.29:0.22 hf_t:0.29:0.2 hf_k:0.43:0.1 hf_k:0.5:0.05
finish GAME_HANDLE_FALL handle_fall event 0.002 0.05

# Remote control: a plastic click and a short beep.
burst rm_n 7.7 8 30
fx rm_c rm_n highpass 2000 bandpass 3500 1q
gen rm_b synth 0.09 sine 2093 synth 0.09 sine mix 4186 fade h 0.005 -0 0.02
mix remote rm_c:0:0.5 rm_b:0.07:0.25
fx remote_p remote pad 0 0.05
finish GAME_REMOTE_SET remote_p event

# Geta on the stone floor: "karan, koron".
knock gt_a 640 90
knock gt_b 560 90
mix geta gt_a:0:0.5 gt_b:0.17:0.45
fx geta_r geta pad 0 0.05 reverb 15 50 20
finish GAME_GETA_PUT geta_r event

# ---------------------------------------------------------------- flower

# A soft sparkle: little high bells tumbling down a pentatonic scale.
sparkle=()
notes=(5274 4699 3951 3520 3136 2637 2349 1976 1760)
for i in "${!notes[@]}"; do
  strike "sp$i" 500 "${notes[$i]}" 44
  sparkle+=("sp$i:$(printf '0.%03d' $((i * 85))):0.$((9 - i / 2))")
done
mix flower_m "${sparkle[@]}"
fx flower flower_m pad 0 0.2 reverb 40 50 60
finish GAME_FLOWER flower event 0.002 0.2

# ------------------------------------------------------------------ safe

# The safe: the bolt clunks back, then the heavy door creaks open.
thud kn_t 140 180
knock kn_k 1100 50
gen kn_creak synth 1.0 square 45:95 0 0 7 bandpass 1000 3q bandpass 2300 3q fade h 0.15 -0 0.3
gen kn_creak2 synth 1.0 square 70:52 0 0 7 bandpass 800 4q fade h 0.3 -0 0.3
mix kinko kn_t:0:0.45 kn_k:0:0.35 kn_k:0.06:0.2 kn_creak:0.25:0.35 kn_creak2:0.45:0.2
finish GAME_KINKO_OPEN kinko event 0.002 0.1

# ----------------------------------------------------------------- hole

# A wooden board pops off the wall and clatters down.
burst ho_n 8.1 25 40
fx ho_c ho_n bandpass 1500 0.8q
knock ho_k 420 140
thud ho_t 130 150
mix hole ho_c:0:0.5 ho_k:0:0.4 ho_t:0.24:0.35 ho_k:0.24:0.2 ho_k:0.39:0.1
finish GAME_HOLE hole event 0.002 0.05

# ------------------------------------------------------------------ key

# A key slides in and turns: a short scrape, then "ka-chan".
crackle ky_cr 130 0 2 31
fx ky_scr ky_cr highpass 3000 fade h 0.03 -0 0.04
strike ky_p 90 3200 40
strike ky_p2 60 4700 40
burst ky_n 8.6 6 30
fx ky_nf ky_n bandpass 2500 1q
mix key ky_scr:0:0.25 ky_nf:0.2:0.45 ky_p:0.2:0.3 ky_nf:0.265:0.35 ky_p2:0.265:0.2
fx key_p key pad 0 0.05
finish GAME_KEY key_p event

# ------------------------------------------------------------------ lamp

# A lamp switch: press and latch, "ka-chi".
burst lp_n 9.1 6 30
fx lp_a lp_n bandpass 1800 1.2q
fx lp_b lp_n bandpass 2900 1.5q
strike lp_r 50 1500 40
mix lamp lp_a:0:0.5 lp_r:0:0.2 lp_b:0.035:0.4
fx lamp_p lamp pad 0 0.06
finish GAME_LUMP lamp_p event

# -------------------------------------------------------- paper screen

# Tearing the paper of the screen; the more panes are gone, the bigger the tear.
crackle sj1_c 260 0 6 41
fx sj1 sj1_c bandpass 2500 0.6q fade p 0.01 -0 0.16
finish GAME_SYOUJI1 sj1 event 0.002 0.03
crackle sj2_c 460 0 4 42
fx sj2 sj2_c bandpass 2200 0.6q fade p 0.02 -0 0.25
finish GAME_SYOUJI2 sj2 event 0.002 0.05
crackle sj3_c 900 0 2 43
fx sj3_a sj3_c bandpass 2000 0.6q
fx sj3_b noise trim 9 0.9 bandpass 3500 1q
mix sj3_m sj3_a::0.75 sj3_b::0.15
fx sj3 sj3_m fade p 0.03 -0 0.35
finish GAME_SYOUJI3 sj3 event 0.002 0.05

# ------------------------------------------------------------------ tea

# A teacup set down on the low table: ceramic "koto".
strike tp_1 110 2900 40
strike tp_2 80 4730 40
thud tp_t 260 70
mix tea tp_t:0:0.45 tp_1:0:0.3 tp_2:0:0.15 tp_1:0.045:0.1
fx tea_p tea pad 0 0.08
finish GAME_TEA_PUT tea_p event

# Dry tea leaves shaken into the pot.
crackle lv_c 1400 1 8 51
fx lv lv_c highpass 1800 bandpass 4500 0.7q fade p 0.15 -0 0.5
finish GAME_LEAVE lv event 0.05 0.1

# ------------------------------------------------------------ telephone

# Busy tone: 400 Hz, 0.5 s on, 0.5 s off, five times.
gen bz_on synth 0.5 sine 400 synth 0.5 sine mix 800 fade h 0.01 -0 0.01
silence bz_off 0.5
chain busy bz_on bz_off bz_on bz_off bz_on bz_off bz_on bz_off bz_on bz_off
fx busy_f busy bandpass 700 0.5q
finish GAME_PHONE_CUT busy_f ambience

# An old black telephone: a clapper drummed between two gongs by the 16 Hz
# ringing current, one second on, two seconds off.
gong() { # NAME HZ: a gong tone 1.6 s long
  gen "$1" synth 1.6 sine "$2" synth 1.6 sine mix $(($2 * 261 / 100)) synth 1.6 sine mix $(($2 * 447 / 100))
}
gong gong_a 1180
gong gong_b 1395
# Strikes: each gong struck 16 times a second, alternately, then left to ring out.
envelope strike_a 1.0 synth 1.0 exp amod 16 0 0 0 8
envelope strike_b 1.0 synth 1.0 exp amod 16 0 50 0 8
envelope ringout 0.6 synth 0.6 exp amod 1.6667 0 0 0 20
fx ringout_b ringout gain -3
chain env_a strike_a ringout
chain env_b strike_b ringout_b
mul ring_a gong_a env_a
mul ring_b gong_b env_b
mix ring ring_a::0.5 ring_b::0.5
fx ring_f ring lowpass 5000 pad 0 0.15 reverb 10 50 20
# ring RINGS NAME: the cadence (1 s on, 2 s off), RINGS times.
rings() {
  local parts=() i
  for ((i = 0; i < $1; i++)); do parts+=("ring_f:$((i * 3)):0.5"); done
  mix "$2" "${parts[@]}"
}
rings 5 phone_game
finish GAME_PHONE_BELL phone_game ambience 0.002 0.1
rings 4 phone_title
finish TITLE_PHONE_BELL phone_title ambience 0.002 0.1

# ---------------------------------------------------------------- door

# A sliding door: the wooden rumble along the groove, then a soft stop.
fx dr_r brown trim 3 0.75 lowpass 900 bandpass 450 0.7q synth 0.75 sine amod 23 0 60
crackle dr_cr 750 2 10 61
fx dr_c dr_cr lowpass 1500
mix dr_slide dr_r::0.7 dr_c::0.2
fx dr_s dr_slide fade h 0.12 -0 0.15
knock dr_k 330 150
thud dr_t 120 180
mix door dr_s:0:0.5 dr_k:0.68:0.35 dr_t:0.68:0.35
finish GAME_DOOR door event 0.02 0.05

# ---------------------------------------------------------------- futon

# Lying down on the futon: a soft whoosh of heavy cloth.
fx ft_w pink trim 5 1.0 bandpass 700 0.6q lowpass 2500 fade h 0.35 -0 0.55
crackle ft_cr 1000 3 12 71
fx ft_c ft_cr bandpass 1500 0.8q fade h 0.3 -0 0.5
mix futon ft_w::0.8 ft_c::0.1
finish GAME_FUTON_NERU futon event 0.02 0.05

# ---------------------------------------------------------- next door

# Muffled voices through the wall: a man and a woman talking over each other,
# syllables of vowel-like buzz, pitched speech melody, heavily low-passed.
vowels=("700 1200" "300 2200" "350 900" "500 1900" "450 800") # a i u e o
# voice NAME BASE_HZ SECONDS SEED
voice() {
  local n=$1 base=$2 total=$(($3 * 1000)) t=0 parts=() k=0 d f0 f1 v F1 F2 len
  seed "$4"
  while ((t < total)); do
    # a phrase of 3 to 8 syllables with a falling melody, then a pause
    rnd 6; local syl=$((3 + R)) j
    for ((j = 0; j < syl; j++)); do
      rnd 130; d=$((110 + R))
      rnd 30; f0=$((base + base * (syl - j) * 5 / 100 + R - 15))
      rnd 20; f1=$((f0 + R - 12))
      rnd 5; v=${vowels[$R]}; F1=${v% *}; F2=${v#* }
      sec len "$d"
      gen "${n}_s$k" synth "$len" sawtooth "$f0:$f1" gain -20 \
        equalizer "$F1" 1.5q 15 equalizer "$F2" 2q 10 lowpass 3000 fade h 0.03 -0 0.05
      parts+=("${n}_s$k"); k=$((k + 1)); t=$((t + d))
    done
    rnd 500; sec len $((200 + R)); silence "${n}_p$k" "$len"
    parts+=("${n}_p$k"); t=$((t + 200 + R))
  done
  chain "$n" "${parts[@]}"
  fx "${n}_t" "$n" trim 0 "$3"
}
voice vm 115 7 81
voice vf 215 7 82
voice vm2 135 7 83
mix talk vm_t:0:0.45 vf_t:0.6:0.35 vm2_t:1.9:0.3
# Through the wall: highs gone, a little room sound.
fx talk_t talk trim 0 6
fx tonari talk_t lowpass 650 lowpass 900 reverb 40 50 60
finish GAME_TONARI tonari ambience 0.5 1.0

# ----------------------------------------------------------- ending

# Morning birds: sparrows chirping, and a bush warbler's "hoo-hokekyo".
chirp() { # NAME FROM_HZ TO_HZ MS
  local len; sec len "$4"
  gen "$1" synth "$len" sine "$2:$3" synth "$len" sine fmod 90 synth "$len" sine amod $((500 / $4)) 0 75 fade h 0.003 -0 0.01
}
chirp ch1 4800 3300 70
chirp ch2 4300 3600 55
chirp ch3 5200 3900 80
gen ug_hoo synth 0.9 sine 1080:1260 synth 0.9 sine mix 2160:2520 fade h 0.35 -0 0.12
gen ug_ho synth 0.12 sine 1550:1700 fade h 0.02 -0 0.04
gen ug_ke synth 0.1 sine 2700:2050 fade h 0.01 -0 0.03
gen ug_kyo synth 0.38 sine 3050:2200 synth 0.38 sine fmod 28 fade h 0.01 -0 0.2
mix uguisu ug_hoo:0:0.5 ug_ho:1.02:0.45 ug_ke:1.2:0.4 ug_kyo:1.33:0.45
mix birds ch1:0.2:0.3 ch2:0.34:0.25 ch1:1.3:0.2 ch3:1.45:0.25 ch2:1.58:0.2 \
  uguisu:2.1:0.7 ch3:4.5:0.25 ch1:4.64:0.22 ch2:5.4:0.18 ch1:5.52:0.15
fx tori birds pad 0.1 0.6 reverb 50 50 80
finish END1_TORI tori ambience 0.05 0.4

# Closing fanfare: a warm little call rising to a held C major chord.
horn() { # NAME HZ SECONDS
  gen "$1" synth "$3" sawtooth "$2" synth "$3" sine mix "$(($2 * 2))" synth "$3" sine fmod 5.5 0 0 gain -12 \
    lowpass 1800 lowpass 2400 fade h 0.03 -0 0.08
}
bellnote() { # NAME HZ MS
  strike "$1_1" "$3" "$2" 40
  strike "$1_2" $(($3 / 2)) $(($2 * 3)) 44
  mix "$1" "$1_1::0.7" "$1_2::0.15"
}
horn fh_g4 392 0.14
horn fh_c5 523 0.14
horn fh_e5 659 0.14
horn fh_g5 784 0.3
horn fh_e5b 659 0.14
horn fc_c4 262 2.6
horn fc_c5 523 2.6
horn fc_e5 659 2.6
horn fc_g5 784 2.6
envelope fc_env 2.6 fade h 0.05 -0 1.8
mix chord_m fc_c4::0.2 fc_c5::0.25 fc_e5::0.25 fc_g5::0.25
mul chord chord_m fc_env
bellnote fb_c6 1047 2000
bellnote fb_e6 1319 2000
bellnote fb_g6 1568 2000
mix fanfare fh_g4:0:0.3 fh_c5:0.15:0.3 fh_e5:0.3:0.3 fh_g5:0.45:0.35 fh_e5b:0.78:0.3 \
  chord:0.95:0.55 fb_c6:0.95:0.12 fb_e6:1.0:0.1 fb_g6:1.05:0.1
fx last fanfare pad 0 0.4 reverb 40 50 70
finish END1_LAST last feedback 0.005 0.3

echo "sounds written to $OUT"
