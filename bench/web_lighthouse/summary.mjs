// The median score of each Lighthouse category over the runs of each preset, and every audit
// that scored less than full in any run, with its score in each run and what it measured.
// Usage: node summary.mjs REPORT_DIR   (PRESET-RUN.json files, as run.sh writes them)
import { readFile, readdir } from 'node:fs/promises';
import path from 'node:path';

const [dir] = process.argv.slice(2);
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const percent = (score) => (score === null ? '-' : Math.round(score * 100));

const files = (await readdir(dir)).filter((name) => name.endsWith('.json')).sort();
const byPreset = new Map();
for (const name of files) {
  const preset = name.replace(/-\d+\.json$/, '');
  const report = JSON.parse(await readFile(path.join(dir, name), 'utf8'));
  byPreset.set(preset, [...(byPreset.get(preset) ?? []), report]);
}
for (const [preset, reports] of byPreset) {
  console.log(`${preset} (${reports.length} runs, median):`);
  for (const [id, category] of Object.entries(reports[0].categories)) {
    const scores = reports.map((report) => report.categories[id].score);
    console.log(`  ${category.title.padEnd(16)} ${percent(median(scores))}   (runs: ${scores.map(percent).join(', ')})`);
  }
  const notFull = new Map();
  for (const report of reports) {
    for (const category of Object.values(report.categories)) {
      for (const { id } of category.auditRefs) {
        const audit = report.audits[id];
        if (audit.score !== null && audit.score < 1 && audit.scoreDisplayMode !== 'informative') {
          const seen = notFull.get(id) ?? { title: audit.title, runs: [] };
          seen.runs.push(`${percent(audit.score)}${audit.displayValue ? ` (${audit.displayValue})` : ''}`);
          notFull.set(id, seen);
        }
      }
    }
  }
  if (notFull.size === 0) console.log('  every audit full in every run');
  for (const [id, { title, runs }] of notFull) console.log(`  not full: ${id}: ${title}: ${[...new Set(runs)].join('; ')}`);
}
