const http = require("node:http");
(async () => {
  for (let i = 0; i < 300; i++) {
    await new Promise((resolve) => {
      const req = http.get({ host: "127.0.0.1", port: 8765, path: "/big.data", agent: false }, (res) => { req.destroy(); resolve(); });
      req.on("error", () => {});
    });
  }
})();
