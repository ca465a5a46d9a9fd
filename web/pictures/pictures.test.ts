import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { ACTIVITY_IMAGE_IDS } from "../src/catalogue/images";
import { pictureProblems, readXml } from "./svgRules";

const folder = join(import.meta.dirname, "activites");
const files = readdirSync(folder).sort();

describe("activity picture sources", () => {
  it("hold one SVG for each activity with a picture, and nothing else", () => {
    const expected = [...ACTIVITY_IMAGE_IDS].map((id) => `${id}.svg`).sort();
    expect(files).toEqual(expected);
  });

  it.each(files)("%s is a well-formed, self-contained 800 × 537 picture", (file) => {
    expect(pictureProblems(readFileSync(join(folder, file), "utf8"))).toEqual([]);
  });
});

const svg = (body: string, viewBox = "0 0 800 537") =>
  `<svg xmlns="http://www.w3.org/2000/svg" viewBox="${viewBox}">${body}</svg>`;

describe("pictureProblems", () => {
  it("accepts flat shapes, internal references and comments", () => {
    const body =
      '<!-- a ball --><defs><circle id="b" r="4"/><pattern id="p" width="4" height="4"><rect width="4" height="4"/></pattern></defs>' +
      '<use href="#b" x="10"/><rect width="8" height="8" fill="url(#p)"/><path d="M0 0 h4 &amp; v4"/>';
    expect(pictureProblems(svg(body))).toEqual([]);
  });

  it.each([
    ["text", svg('<text x="1" y="1">Bonjour</text>'), "holds <text>"],
    ["script", svg("<script>alert(1)</script>"), "holds <script>"],
    ["event attribute", svg('<rect onclick="go()"/>'), "script attribute onclick"],
    ["outside image", svg('<image href="http://example.com/a.png"/>'), "refers to http://example.com/a.png"],
    ["outside use", svg('<use xlink:href="sprites.svg#a"/>'), "refers to sprites.svg#a"],
    ["outside paint", svg('<rect fill="url(http://example.com/p.svg#g)"/>'), "outside resource"],
    ["style import", svg("<style>@import 'x.css';</style>"), "outside resource"],
    ["wrong frame", svg("<rect/>", "0 0 800 600"), 'viewBox is not "0 0 800 537"'],
    ["not SVG", '<html viewBox="0 0 800 537"></html>', "root is not an SVG element"],
    ["unclosed tag", svg("<g><rect/>"), "not well-formed"],
    ["duplicate attribute", svg('<rect x="1" x="2"/>'), "not well-formed"],
    ["unknown entity", svg("<g>&nbsp;</g>"), "not well-formed"],
    ["document type", `<!DOCTYPE svg [<!ENTITY x SYSTEM "file:///etc/passwd">]>${svg("")}`, "not well-formed"],
    ["two roots", svg("") + svg(""), "not well-formed"],
  ])("rejects %s", (_, source, problem) => {
    expect(pictureProblems(source).join("\n")).toContain(problem);
  });
});

describe("readXml", () => {
  it("gives the elements in document order with their attributes", () => {
    const elements = readXml('<?xml version="1.0"?>\n<svg a="1"><g b=\'x &lt; y\'><rect/></g></svg>\n');
    expect(elements.map((e) => e.name)).toEqual(["svg", "g", "rect"]);
    expect(elements[1]?.attributes.get("b")).toBe("x &lt; y");
  });
});
