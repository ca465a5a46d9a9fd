import { cloudEndpoints, type CloudEndpoints, type ProviderId } from "./config";
import {
  createPkce,
  credentialsFromTokenAnswer,
  DEFAULT_REQUEST_TIMEOUT_MS,
  formBody,
  timedFetch,
  TokenEndpointError,
  type CloudCredentials,
  type OpenAuthUrl,
  type Pkce,
  type ProviderTransport,
} from "./provider";

// What both cloud services share: the deployment's addresses and the request time limit, the
// authorisation with PKCE in the browser, the token requests and the credentials they give.

export interface OAuthClientConfig extends ProviderTransport {
  redirectUri: string;
  openAuthUrl: OpenAuthUrl;
}

export abstract class OAuthProvider {
  abstract readonly id: ProviderId;
  protected credentials: CloudCredentials | null = null;
  protected readonly endpoints: CloudEndpoints;
  protected readonly timeoutMs: number;

  protected constructor(private readonly client: OAuthClientConfig) {
    this.endpoints = { ...cloudEndpoints(), ...client.endpoints };
    this.timeoutMs = client.timeoutMs ?? DEFAULT_REQUEST_TIMEOUT_MS;
  }

  /** Sends a token request's form to the service's token endpoint. */
  protected abstract postToken(form: Record<string, string>): Promise<Response>;

  /** The error of a refused token request. */
  protected tokenFailure(message: string, status: number): Error {
    return new TokenEndpointError(message, status);
  }

  protected postForm(url: string, form: Record<string, string>): Promise<Response> {
    return timedFetch(
      url,
      { method: "POST", headers: { "content-type": "application/x-www-form-urlencoded" }, body: formBody(form) },
      this.timeoutMs,
    );
  }

  /** Shows the service's authorisation page, then trades the code it sends back for tokens. */
  protected async signIn(
    authorizeUrl: (pkce: Pkce) => string,
    codeForm: (code: string, pkce: Pkce) => Record<string, string>,
  ): Promise<CloudCredentials> {
    const pkce = await createPkce();
    const code = await this.client.openAuthUrl(authorizeUrl(pkce));
    return this.requestTokens(codeForm(code, pkce), "échange code → token");
  }

  /** A token request; a refresh answer without a new refresh token keeps the one sent. */
  protected async requestTokens(form: Record<string, string>, what: string, keptRefreshToken?: string): Promise<CloudCredentials> {
    const response = await this.postToken(form);
    if (!response.ok) {
      throw this.tokenFailure(`[${this.id}] ${what} KO : ${response.status} ${await response.text()}`, response.status);
    }
    this.credentials = credentialsFromTokenAnswer(await response.json(), keptRefreshToken);
    return this.credentials;
  }

  setCredentials(credentials: CloudCredentials): void {
    this.credentials = { ...credentials };
  }

  /** The Authorization header's value, null before any credentials. */
  protected bearer(): string | null {
    return this.credentials?.accessToken ? `Bearer ${this.credentials.accessToken}` : null;
  }
}
