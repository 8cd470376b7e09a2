// Lints the sources named on standard input; the arguments are the compiler's flags.
// Nearly all of clang-tidy's time goes on the headers, so sources are linted many to a translation unit.
import { execFile } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

// Older versions cannot parse the standard library's ranges.
const CLANG_TIDY = 'clang-tidy-19';
const BATCH_SIZE = 40;
const JOBS = Number(process.env.JOBS ?? 3);
const COMPILE_ERROR = '[clang-diagnostic-error]';

/** What a source declares at namespace level, which the formatter puts in the first column. */
function declaredNames(source) {
  const text = readFileSync(source, 'utf8');
  const patterns = [
    /^(?:class|struct|enum class|enum|using) (\w+) [:={]/gm,
    /^\w[^(={\n]*[ &*](\w+)(?:[({[;]| =)/gm,
    /(?<=^constexpr [^;]*)\b(k[A-Z]\w*) =/gm,
  ];
  return patterns.flatMap((pattern) => [...text.matchAll(pattern)].map((match) => match[1]));
}

/** Groups neighbours, keeping apart those whose private names would clash. */
function intoBatches(sources) {
  const batches = [];
  for (const source of sources) {
    const names = declaredNames(source);
    const fits = (batch) => batch.sources.length < BATCH_SIZE && !names.some((name) => batch.names.has(name));
    if (!batches.some(fits)) batches.push({ sources: [], names: new Set() });
    const batch = batches.find(fits);
    batch.sources.push(source);
    for (const name of names) batch.names.add(name);
  }
  return batches.map((batch) => batch.sources);
}

/** Resolves to the findings, each with its notes. */
function runClangTidy(unit) {
  const args = ['--quiet', '--config-file=.clang-tidy', unit, '--', '-ferror-limit=0', ...process.argv.slice(2)];
  return new Promise((done, fail) => {
    execFile(CLANG_TIDY, args, { maxBuffer: Infinity }, (error, output) => {
      if (error && !output) return fail(error);
      done(output.split(/^(?=\S+ (?:warning|error): )/m).filter((finding) => finding.trim()));
    });
  });
}

const scratch = mkdtempSync(join(tmpdir(), 'vireo-lint-'));
process.on('exit', () => rmSync(scratch, { recursive: true }));
let unitCount = 0;

function unitOf(sources) {
  if (sources.length === 1) return resolve(sources[0]);
  const unit = join(scratch, `unit${++unitCount}.cpp`);
  writeFileSync(unit, sources.map((source) => `#include "${resolve(source)}"  // NOLINT\n`).join(''));
  return unit;
}

/** Parts a batch that does not compile as one: the sources that the errors lie in from the rest, or else in halves. */
function split(sources, errors) {
  const isBlamed = (source) => errors.some((error) => error.startsWith(resolve(source)));
  const blamed = sources.filter(isBlamed);
  if (blamed.length > 0 && blamed.length < sources.length) return [blamed, sources.filter((one) => !isBlamed(one))];
  const half = sources.length >> 1;
  return [sources.slice(0, half), sources.slice(half)];
}

const allSources = readFileSync(0, 'utf8').split('\n').filter(Boolean);
const queue = intoBatches(allSources);
const reported = new Set();

/** A header's finding comes up in many batches, and is printed once. */
function report(finding) {
  const heading = finding.split('\n', 1)[0];
  if (!reported.has(heading)) process.stdout.write(finding.replaceAll(`${process.cwd()}/`, ''));
  reported.add(heading);
}

let running = 0;

/** Works through the queue, and takes on help whenever a job is free and a batch is waiting. */
async function work() {
  const helpers = [];
  for (++running; queue.length > 0; ) {
    const sources = queue.shift();
    if (running < JOBS && queue.length > 0) helpers.push(work());
    const findings = await runClangTidy(unitOf(sources));
    const errors = findings.filter((finding) => finding.includes(COMPILE_ERROR));
    if (errors.length > 0 && sources.length > 1) queue.push(...split(sources, errors));
    else findings.forEach(report);
  }
  --running;
  await Promise.all(helpers);
}

await work();
console.log(`${reported.size} findings in ${allSources.length} sources`);
process.exitCode = reported.size > 0 ? 1 : 0;
