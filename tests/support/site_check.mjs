// Opens the pages of a generated site in headless Chromium and reports what
// went wrong: console errors, uncaught exceptions, requests answered with an
// error status or not answered at all. The site is served on 127.0.0.1 (by a
// small static server of this script, or by `php -S` for sites with PHP
// pages); requests to any other host are blocked and reported, so a page that
// works only with the network fails here.
//
// Usage: node site_check.mjs CONFIG.json
// CONFIG: {"root": folder, "php": bool, "chromium": path,
//          "pages": [{"path": "index.html", "widths": [1024, 480],
//                     "steps": [{"click": "#id"}, {"wait": 100},
//                               {"eval": "expression", "name": "key"}]}]}
// Prints one line per finding: "PROBLEM\t" + text, and "VALUE\tkey@width\t" +
// the value as JSON (line breaks inside texts escaped by JSON).

import { chromium } from 'playwright-core';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import path from 'node:path';

const config = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const root = path.resolve(config.root);
const problems = [];
const values = {};

const types = {
  '.html': 'text/html; charset=utf-8', '.htm': 'text/html; charset=utf-8', '.css': 'text/css',
  '.js': 'text/javascript', '.json': 'application/json', '.png': 'image/png', '.jpg': 'image/jpeg',
  '.gif': 'image/gif', '.svg': 'image/svg+xml', '.woff': 'font/woff', '.woff2': 'font/woff2',
  '.ttf': 'font/ttf', '.ico': 'image/x-icon', '.webp': 'image/webp', '.mp4': 'video/mp4',
};

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
    server.on('error', reject);
  });
}

async function startStatic() {
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    let file = path.join(root, decodeURIComponent(url.pathname));
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'Content-Type': types[path.extname(file).toLowerCase()] || 'application/octet-stream' });
      response.end(data);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { port: server.address().port, stop: () => server.close() };
}

async function startPhp() {
  const port = await freePort();
  const child = spawn('php', ['-S', `127.0.0.1:${port}`, '-t', root], { stdio: 'ignore' });
  for (let i = 0; i < 100; ++i) {
    const up = await new Promise((resolve) => {
      const socket = net.connect(port, '127.0.0.1', () => { socket.end(); resolve(true); });
      socket.on('error', () => resolve(false));
    });
    if (up) break;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return { port, stop: () => child.kill() };
}

const server = config.php ? await startPhp() : await startStatic();
const origin = `http://127.0.0.1:${server.port}`;
const browser = await chromium.launch({
  executablePath: config.chromium || '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--no-first-run'],
});

try {
  for (const page of config.pages) {
    for (const width of page.widths || [1024]) {
      const where = `${page.path}@${width}`;
      const context = await browser.newContext({ viewport: { width, height: 800 } });
      await context.route('**/*', (route) => {
        const url = new URL(route.request().url());
        if (url.hostname === '127.0.0.1' || url.protocol === 'data:' || url.protocol === 'blob:') {
          route.continue();
        } else {
          problems.push(`${where}: outside request ${route.request().url()}`);
          route.abort();
        }
      });
      const tab = await context.newPage();
      tab.on('console', (message) => {
        if (message.type() === 'error') problems.push(`${where}: console error: ${message.text()}`);
      });
      tab.on('pageerror', (error) => problems.push(`${where}: uncaught: ${error.message}`));
      tab.on('response', (response) => {
        if (response.status() >= 400) problems.push(`${where}: ${response.status()} ${response.url()}`);
      });
      tab.on('requestfailed', (request) => {
        const host = new URL(request.url()).hostname;
        if (host === '127.0.0.1') problems.push(`${where}: failed ${request.url()}`);
      });
      await tab.goto(`${origin}/${page.path}`, { waitUntil: 'load' });
      for (const step of page.steps || []) {
        if (step.click) await tab.click(step.click);
        if (step.wait) await tab.waitForTimeout(step.wait);
        if (step.eval) values[`${step.name}@${width}`] = await tab.evaluate(step.eval);
      }
      await context.close();
    }
  }
} catch (error) {
  problems.push(`harness: ${error.message}`);
} finally {
  await browser.close();
  server.stop();
}

for (const problem of problems) process.stdout.write(`PROBLEM\t${problem.replace(/[\r\n]+/g, ' ')}\n`);
for (const [key, value] of Object.entries(values)) process.stdout.write(`VALUE\t${key}\t${JSON.stringify(value)}\n`);
