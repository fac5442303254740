"""Runs a table of named checks, each to its end whatever the others did, and
prints one line per check: PASS, FAIL with the reason, or SKIP with why."""
import traceback


class Skip(Exception):
    """Raised by a check that cannot run here; counted apart from failures."""


def run_table(table, only=None):
    """table: (name, check) pairs; only: run just the names containing it.
    Returns (passed, failed, skipped)."""
    passed = failed = skipped = 0
    for name, check in table:
        if only and only not in name:
            continue
        try:
            check()
            passed += 1
            print(f"PASS {name}", flush=True)
        except Skip as why:
            skipped += 1
            print(f"SKIP {name}: {why}", flush=True)
        except Exception as error:  # noqa: BLE001 - one failed check must not stop the others
            failed += 1
            detail = str(error) if isinstance(error, AssertionError) else traceback.format_exc()
            print(f"FAIL {name}: {detail}", flush=True)
    return passed, failed, skipped
