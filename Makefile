# The two commands that matter: `make run` builds and starts the game, `make test` runs every test.
# Both first install what is missing (scripts/setup.sh).
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test test-sanitize build-sanitize test-release bench perf balance soak soak-sanitize
.PHONY: setup build

setup:
	@bash scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/cricket

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
SANITIZE_ENV = LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0
build-sanitize: setup
	cmake -S . -B $(BUILD)-sanitize -DCMAKE_BUILD_TYPE=Debug -DCRICKET_SANITIZE=ON >/dev/null
	cmake --build $(BUILD)-sanitize -j $(JOBS)

test-sanitize: build-sanitize
	cd $(BUILD)-sanitize && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

# Long random play and whole matches over many seeds, invariants checked every frame (soak/).
SOAK_FRAMES ?= 10000000
SOAK_SEEDS ?= 100
SOAK_JOBS ?= $(shell nproc)
soak: build
	./$(BUILD)/soak/cricket_soak --frames $(SOAK_FRAMES) --seeds $(SOAK_SEEDS) --jobs $(SOAK_JOBS)

# A million frames of it under the sanitizers, as CI runs it.
SANITIZE_SOAK_FRAMES ?= 1000000
SANITIZE_SOAK_SEEDS ?= 20
soak-sanitize: build-sanitize
	$(SANITIZE_ENV) ./$(BUILD)-sanitize/soak/cricket_soak --frames $(SANITIZE_SOAK_FRAMES) \
	  --seeds $(SANITIZE_SOAK_SEEDS) --jobs $(SOAK_JOBS)

# The tests again in a Release build, as a user builds it, then its install into a temporary prefix.
test-release: setup
	cmake -S . -B $(BUILD)-release -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(BUILD)-release -j $(JOBS)
	cd $(BUILD)-release && ctest --output-on-failure -j $(JOBS)
	bash scripts/install_test.sh $(BUILD)-release

bench: build
	./$(BUILD)/bench/cricket_bench

# The performance figures of the README's table: instructions counted by callgrind (needs valgrind),
# times with their spread, peak memory. Run by hand; it takes a few minutes.
perf: build
	bash scripts/perf.sh $(BUILD)

# The balance measure: 1,000 deliveries of each batting habit under fixed seeds (the README's table).
balance: build
	SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy ./$(BUILD)/balance/cricket_balance
