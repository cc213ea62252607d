// Each case's line, named with its engine, and the closing count.
'use strict';

// Thrown where the engine's driver cannot do what a case needs: the case is skipped, with the
// reason, and never counted as passed.
class Skip extends Error {}

class Results {
    constructor() {
        this.passed = 0;
        this.failed = 0;
        this.skipped = 0;
    }

    // A verdict is true, or what went wrong.
    report(engine, name, verdict) {
        if (verdict === true) {
            ++this.passed;
            console.log(`PASS ${name} (${engine})`);
        } else {
            ++this.failed;
            console.log(`FAIL ${name} (${engine}): ${verdict}`);
        }
    }

    skip(engine, name, reason) {
        ++this.skipped;
        console.log(`SKIP ${name} (${engine}): ${reason}`);
    }

    // Runs one case, whose function returns its verdict; a Skip or an error thrown ends it.
    async check(engine, name, run) {
        try {
            this.report(engine, name, await run());
        } catch (error) {
            if (error instanceof Skip)
                this.skip(engine, name, error.message);
            else
                this.report(engine, name, error.message.split('\n')[0]);
        }
    }

    get line() {
        return `${this.passed} passed, ${this.failed} failed, ${this.skipped} skipped`;
    }
}

module.exports = { Skip, Results };
